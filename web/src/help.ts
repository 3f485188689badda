// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A window's help page, the desktop's own HTML. A link such as fill:Form3?Text3=0.9982 fills
// those fields of that window, as typed, where it is the one open.

import {SideFrame} from './side_frame.js';

export class Help {
  private readonly side = new SideFrame('help');
  private readonly frame = document.createElement('iframe');
  private loading = false;
  private next = '';

  constructor(private readonly fill: (window: string, field: string, value: string) => void) {
    this.frame.title = 'ヘルプ';
    this.side.body.append(this.frame);
    this.frame.addEventListener('load', () => this.loaded());
  }

  show(page: string): void {
    this.side.setTitle('ヘルプ');
    // One page loads at a time: a load cut short by the next fails in the service worker.
    if (this.loading)
      this.next = page;
    else
      this.load(page);
    this.side.open();
  }

  private load(page: string): void {
    this.loading = true;
    this.frame.src = `help/${page}`;
  }

  close(): void {
    this.side.close();
  }

  private loaded(): void {
    this.loading = false;
    if (this.next) {
      this.load(this.next);
      this.next = '';
      return;
    }
    const page = this.frame.contentDocument;
    if (!page) return;
    this.side.setTitle(page.title || 'ヘルプ');
    this.frame.title = page.title || 'ヘルプ';
    page.addEventListener('click', (event) => {
      const link = (event.target as Element).closest?.('a');
      const href = link?.getAttribute('href') ?? '';
      if (!href.startsWith('fill:')) return;
      event.preventDefault();
      const url = new URL(href);
      const [window, query] = url.pathname.split('?');
      for (const [field, value] of new URLSearchParams(query ?? url.search)) this.fill(window, field, value);
    });
    page.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') this.close();
    });
  }
}
