// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A message box: modal, the course's name as its title, the message and one OK button.

const queue: {title: string; text: string; closed: () => void}[] = [];
let returnFocus: Element|null = null;

interface Box {
  dialog: HTMLDialogElement;
  title: HTMLElement;
  text: HTMLElement;
  ok: HTMLButtonElement;
}
let box: Box|null = null;

// The page's box, wired once it is first needed.
function theBox(): Box {
  if (box) return box;
  const dialog = document.getElementById('message') as HTMLDialogElement;
  const ok = dialog.querySelector('button') as HTMLButtonElement;
  box = {dialog, ok, title: document.getElementById('message-title')!, text: document.getElementById('message-text')!};
  // The box keeps the keys while it is open: a click beside it leaves the focus on OK, and a
  // focus that got out anyway is brought back, so that Enter and Space still answer it.
  dialog.addEventListener('mousedown', (event) => {
    if (event.target === dialog) event.preventDefault();
  });
  document.addEventListener('focusin', (event) => {
    if (dialog.open && !dialog.contains(event.target as Node)) ok.focus();
  });
  document.addEventListener('keydown', (event) => {
    if (!dialog.open || dialog.contains(document.activeElement) || (event.key !== 'Enter' && event.key !== ' ')) return;
    event.preventDefault();
    ok.focus();
    ok.click();
  }, true);
  dialog.addEventListener('close', () => {
    const closed = queue.shift();
    if (returnFocus instanceof HTMLElement && returnFocus.isConnected) returnFocus.focus();
    closed?.closed();
    showNext();
  });
  return box;
}

export function messageOpen(): boolean {
  return theBox().dialog.open;
}

function showNext(): void {
  const next = queue[0];
  const {dialog, title, text, ok} = theBox();
  if (!next || dialog.open) return;
  title.textContent = next.title;
  text.textContent = next.text;
  returnFocus = document.activeElement;
  dialog.showModal();
  ok.focus();
}

export function showMessage(boxTitle: string, message: string, closed: () => void): void {
  queue.push({title: boxTitle, text: message, closed});
  showNext();
}
