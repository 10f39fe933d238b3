// What the page shows of a run: the messages, the error with its input
// line, the test sheets of the HTML report, the downloads.

import { columnsNamed, markedLine } from './explain_view.mjs';

// The run's warnings and notes (each with its line as the program wrote it
// in data-raw) and the run-time error, the input line it names shown below
// it, marked where the columns are known.
export function renderMessages(list, errorBox, messages, inputLines) {
  const doc = list.ownerDocument;
  const items = [];
  const errors = [];
  for (const m of messages) {
    if (m.kind === 'error') {
      errors.push(m);
      continue;
    }
    const li = doc.createElement('li');
    li.className = m.kind;
    li.dataset.raw = m.raw;
    if (m.line) {
      const link = doc.createElement('a');
      link.href = `#input-line-${m.line}`;
      link.dataset.line = String(m.line);
      link.textContent = m.column ? `line ${m.line}, column ${m.column}` : `line ${m.line}`;
      li.append(link, `: ${m.kind}: ${m.text}`);
    } else {
      li.textContent = m.text;
    }
    items.push(li);
  }
  list.replaceChildren(...items);
  list.hidden = items.length === 0;

  errorBox.replaceChildren();
  errorBox.hidden = errors.length === 0;
  for (const e of errors) {
    const p = doc.createElement('p');
    p.className = 'error-line';
    p.dataset.raw = e.raw;
    p.textContent = e.text;
    errorBox.append(p);
  }
  // The input line the program points at (a note beside the error).
  const at = messages.find((m) => m.line && m.kind === 'note') ?? messages.find((m) => m.line);
  if (errors.length && at && inputLines[at.line - 1] !== undefined) {
    const caption = doc.createElement('p');
    caption.textContent = `Input line ${at.line}:`;
    const pre = doc.createElement('pre');
    pre.className = 'input-line';
    pre.dataset.line = String(at.line);
    pre.append(markedLine(doc, inputLines[at.line - 1], columnsNamed(at.text)));
    errorBox.append(caption, pre);
  }
}

// The HTML report's sheets and charts in a shadow root of host: its own
// style sheet applies there and nowhere else, and prints with the page.
export function renderSheets(host, htmlText) {
  const root = host.shadowRoot ?? host.attachShadow({ mode: 'open' });
  if (!htmlText) {
    root.replaceChildren();
    return 0;
  }
  const doc = new DOMParser().parseFromString(htmlText, 'text/html');
  const style = host.ownerDocument.createElement('style');
  // Its body's rules go to the container that stands for its body.
  style.textContent = [...doc.querySelectorAll('style')].map((s) => s.textContent).join('\n')
    .replace(/(^|[\s,}])body(?=\s*[{,])/g, '$1.sheets-body')
    .replace(/@page\s*\{[^}]*\}/g, '');
  const body = host.ownerDocument.createElement('div');
  body.className = 'sheets-body';
  body.append(...[...doc.body.childNodes].map((n) => host.ownerDocument.importNode(n, true)));
  root.replaceChildren(style, body);
  return root.querySelectorAll('svg').length;
}

const GROUPS = [
  ['Report', (f, names) => f.path === names.report],
  ['CSV', (f) => f.path.endsWith('.csv')],
  ['JSON', (f) => f.path.endsWith('.json')],
  ['AGS4', (f, names) => f.path === names.ags],
  ['HTML report', (f) => f.path.endsWith('.html')],
  ['SVG charts', (f) => f.path.endsWith('.svg')],
  ['Other', () => true],
];

// Links to every file the run wrote, by kind; the object URLs of the last
// run are given back first.
let objectUrls = [];
export function renderDownloads(box, result, extra = []) {
  for (const url of objectUrls) URL.revokeObjectURL(url);
  objectUrls = [];
  const doc = box.ownerDocument;
  const files = [...result.files, ...extra];
  const groups = [];
  const taken = new Set();
  for (const [title, belongs] of GROUPS) {
    const members = files.filter((f) => !taken.has(f) && belongs(f, result.names));
    if (!members.length) continue;
    members.forEach((f) => taken.add(f));
    const group = doc.createElement('div');
    group.className = 'group';
    const heading = doc.createElement('h3');
    heading.textContent = title;
    const list = doc.createElement('ul');
    for (const f of members) {
      const url = URL.createObjectURL(new Blob([f.bytes], { type: mediaType(f.path) }));
      objectUrls.push(url);
      const a = doc.createElement('a');
      a.href = url;
      a.download = f.download;
      a.dataset.path = f.path;
      a.textContent = f.path.split('/').pop();
      a.title = `${f.download}, ${sizeText(f.bytes.length)}`;
      const li = doc.createElement('li');
      li.append(a);
      list.append(li);
    }
    group.append(heading, list);
    groups.push(group);
  }
  box.replaceChildren(...groups);
}

function mediaType(path) {
  if (path.endsWith('.csv')) return 'text/csv';
  if (path.endsWith('.json')) return 'application/json';
  if (path.endsWith('.html')) return 'text/html';
  if (path.endsWith('.svg')) return 'image/svg+xml';
  return 'application/octet-stream';  // the report and the AGS4 file: their bytes, CR LF kept
}

function sizeText(n) {
  return n < 1024 ? `${n} bytes` : `${(n / 1024).toFixed(1)} KB`;
}
