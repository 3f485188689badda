// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The tables name Windows' faces; each stands for the system's own face of its kind, then for
// the face the page carries (fonts.css), as on the desktop.
const gothic = ['var(--gothic)'];
const stacks: Record<string, string[]> = {
  'ＭＳ Ｐゴシック': ['"MS PGothic"', '"ＭＳ Ｐゴシック"', ...gothic],
  'ＭＳ ゴシック': ['"MS Gothic"', '"ＭＳ ゴシック"', 'IPAGothic', '"Noto Sans Mono CJK JP"', ...gothic],
  'HGP行書体': ['"HGP行書体"', 'HGPGyoshotai', 'AoyagiKouzanFontT', '"Carried Brush"', ...gothic],
  'Times New Roman': ['"Times New Roman"', '"Liberation Serif"', '"DejaVu Serif"', 'serif'],
};

export function fontFamily(family: string): string {
  return (stacks[family] ?? gothic).join(', ');
}

// Points at 96 CSS pixels to the inch, as the desktop's are at 100 %.
export function pointsToPixels(points: number): number {
  return (points * 96) / 72;
}
