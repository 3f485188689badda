// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks that run inside the page, the same in every engine. Each function is sent to the
// page as its text, so it uses nothing from outside itself.

// What each field and result of the open calculator holds and draws: its whole value (what
// Copy and a screen reader get), the text its face draws, whether that lies inside the
// control, and how much room is left beside it, in widths of one more digit.
export function drawnState() {
  const calculator = document.querySelectorAll('#desktop .window')[1];
  return [...calculator.querySelectorAll('.control.TextBox, output.control')].map((element) => {
    const face = element.nextElementSibling;
    const sample = face.firstElementChild;
    const style = getComputedStyle(face);
    const box = face.getBoundingClientRect();
    const zoom = box.width / face.offsetWidth;
    const inset = (side) => (parseFloat(style[`border${side}Width`]) + parseFloat(style[`padding${side}`])) * zoom;
    const text = sample.getBoundingClientRect();
    const digit = document.createElement('span');
    digit.textContent = '0';
    face.append(digit);
    const digitWidth = digit.getBoundingClientRect().width;
    digit.remove();
    return {
      name: element.dataset.name,
      value: element instanceof HTMLInputElement ? element.value : element.textContent,
      output: element.tagName === 'OUTPUT',
      spoken: element.getAttribute('aria-label'),
      tip: element.title,
      drawn: sample.textContent,
      elided: face.classList.contains('elided'),
      faceHidden: face.getAttribute('aria-hidden') === 'true',
      inside: text.left >= box.left + inset('Left') - 0.5 && text.right <= box.right - inset('Right') + 0.5,
      roomLeftInDigits: (box.right - inset('Right') - text.right + (text.left - box.left - inset('Left'))) / digitWidth,
    };
  });
}

// The Japanese texts of the page, the charts and the help page shown, whose face is not one
// the page carries: on a system without Japanese faces each of them is drawn as boxes.
export function japaneseWithoutCarriedFace() {
  const help = document.querySelector('.help:not([hidden]) iframe')?.contentDocument;
  const missing = [];
  for (const root of [document, help].filter(Boolean)) {
    const walker = root.createTreeWalker(root.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const element = node.parentElement;
      if (!/[\u3040-\u30ff\u4e00-\u9fff]/.test(node.data) ||
          element.closest('[hidden], .visually-hidden, title, style'))
        continue;
      if (!/Carried (Gothic|Brush)/.test(getComputedStyle(element).fontFamily))
        missing.push(`${element.tagName}: ${node.data.slice(0, 20)}`);
    }
  }
  return missing;
}

// A student who does anything: seeded random actions on whatever the page shows, hostile
// texts in any field, any button, keys, help and charts opened and closed, runs started and
// stopped, calculators changed. After each, and once with no action, it checks every field
// and result: a text the program wrote is a well-formed number, and what is drawn is that
// number, or its first digits rounded, an ellipsis and its exponent ("9.24…E-11" of
// "9.23989021666465E-11"), or a typed text whole or with an ellipsis. Returns what was wrong.
export async function randomStudent(seed, count) {
  let state = seed >>> 0 || 1;
  const random = () => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return (state >>> 0) / 4294967296;
  };
  const pick = (list) => list[Math.floor(random() * list.length)];
  const texts = [
    '',         '0',        '-1',       '2.65',          '1e400',
    '1e-400',   '１２．５', '3。5',     '9'.repeat(400), '1'.repeat(100000),
    '😀',        'שלום',     '1,5',      '  7 ',          'NaN',
    'Infinity', '-0',       '0x10',     '100000000',     '20',
    '1000',     '0.01002',  '<b>1</b>', '\u202e12'
  ];
  const general = /^-?(0|[1-9]\d*)(\.\d*[1-9])?$|^-?[1-9](\.\d*[1-9])?E[+-]\d{2,3}$/;
  const fixed = /^-?\d+\.\d+$/;
  const problems = [];
  const errors = [];
  window.addEventListener('error', (event) => errors.push(String(event.message)));
  window.addEventListener('unhandledrejection', (event) => errors.push(String(event.reason)));
  const typed = new Map();
  const initial = new Map();
  const key = (target, init) =>
      target.dispatchEvent(new KeyboardEvent('keydown', {bubbles: true, cancelable: true, ...init}));
  const visible = (element) => element.offsetParent !== null || element.getClientRects().length > 0;
  const actions = {
    option: () => pick([...document.querySelectorAll('#desktop > .window:first-of-type input[type=radio]')]).click(),
    type: (inputs) => {
      const input = pick(inputs);
      const text = pick(texts);
      input.focus();
      input.value = text;
      input.dispatchEvent(new InputEvent('input', {bubbles: true, inputType: 'insertText', data: text}));
      typed.set(input, text);
    },
    button: () =>
        pick([...document.querySelectorAll('#desktop button, .side-panel:not([hidden]) button')].filter(visible))
            .click(),
    enter: (inputs) => key(pick(inputs), {key: 'Enter'}),
    escape: () => key(document.activeElement ?? document.body, {key: 'Escape'}),
    help: () => key(document.body, {key: 'F1'}),
    charts: () => key(document.body, {key: 'g', ctrlKey: true}),
    blur: () => document.activeElement?.blur(),
  };
  for (let i = 0; i <= count; ++i) {
    check(i);
    if (i === count || problems.length > 10) break;
    const dialog = document.getElementById('message');
    if (dialog.open) {
      dialog.querySelector('button').click();
    } else {
      const inputs = [...document.querySelectorAll('#desktop input[type=text]')];
      for (const input of inputs)
        if (!initial.has(input)) initial.set(input, input.value);
      let name =
          pick(['option', 'type', 'type', 'type', 'button', 'button', 'enter', 'escape', 'help', 'charts', 'blur']);
      if (inputs.length === 0 && (name === 'type' || name === 'enter')) name = 'option';
      if (name !== 'option' || inputs.length === 0 || random() < 0.2) actions[name](inputs);
    }
    if (i % 8 === 0) await new Promise((resolve) => setTimeout(resolve, 0));  // runs go on meanwhile
  }
  if (count > 0) key(document.body, {key: 'Escape'});
  return {problems, errors};

  function check(i) {
    for (const element of document.querySelectorAll('#desktop .control.TextBox, #desktop output.control')) {
      const value = element instanceof HTMLInputElement ? element.value : element.textContent;
      const face = element.nextElementSibling;
      const drawn = face.firstElementChild.textContent;
      const byStudent = typed.get(element) === value || initial.get(element) === value;
      const wellFormed =
          value === '' || byStudent || (element instanceof HTMLInputElement ? general : fixed).test(value);
      const asNumber = isDrawnAsItsNumber(value, drawn) || (face.classList.contains('elided') && drawn === value);
      const edited = face.hidden && document.activeElement === element;
      if (!wellFormed || (!edited && (!asNumber || !drawnInside(face))))
        problems.push(`${i}: ${element.dataset.name} holds ${value.slice(0, 40)}, draws ${drawn.slice(0, 40)}`);
    }
  }

  // Whether the face's text lies inside its box, or is cut by an ellipsis the engine draws.
  function drawnInside(face) {
    if (face.classList.contains('elided') || face.offsetWidth === 0) return true;
    const box = face.getBoundingClientRect();
    const text = face.firstElementChild.getBoundingClientRect();
    return text.left >= box.left - 0.5 && text.right <= box.right + 0.5;
  }

  // Its first digits, rounded, an ellipsis, an exponent: within half a unit of the last digit shown.
  function isDrawnAsItsNumber(value, drawn) {
    if (drawn === value) return true;
    const [head, tail = ''] = drawn.split('…');
    if (!/^-?\d+(\.\d+)?$/.test(head) || !/^(E[+-]\d{2,3})?$/.test(tail) || !(general.test(value) || fixed.test(value)))
      return false;
    const unit = 10 ** (-(head.split('.')[1] ?? '').length + Number(tail.slice(1) || 0));
    return Math.abs(Number(head + tail.replace('E', 'e')) - Number(value.replace('E', 'e'))) <= unit * 0.5000001;
  }
}
