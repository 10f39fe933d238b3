// The page: an input from the file picker, a drop or ?input=URL, evaluated
// by the program in the page, shown and offered for download. Nothing
// leaves the machine: the program and its files live in the page.

import { loadProgram } from '../program.mjs';
import { renderExplain } from './explain_view.mjs';
import { evaluate, explain, helpOffersAgs, textOf } from './run.mjs';
import { renderDownloads, renderMessages, renderSheets } from './views.mjs';

const byId = (id) => document.getElementById(id);

const STATUS_TEXT = {
  0: 'finished',
  1: 'stopped by a run-time error',
  2: 'refused its arguments',
  3: 'finished with warnings (--strict)',
};

// The module's bytes, embedded gzipped and in base64 in the page.
async function embeddedWasm() {
  const text = byId('dorvane-wasm').textContent.trim();
  const raw = atob(text);
  const bytes = new Uint8Array(raw.length);
  for (let i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
  if (typeof DecompressionStream === 'undefined')
    throw new Error('this browser cannot unpack the program (it needs DecompressionStream: a browser of 2023 or later)');
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

export async function startPage(createModule) {
  const page = {
    program: null,
    input: null,      // { name, bytes }
    keys: null,       // { name, bytes }: the AGS4 keys CSV
    ags: false,       // whether this build writes AGS4 files
    agsKnown: false,
    runs: 0,
  };
  document.body.dataset.state = 'loading';
  try {
    page.program = await loadProgram(createModule, await embeddedWasm());
  } catch (e) {
    return pageFailed(`The program could not be started in this browser: ${e.message}`);
  }
  wireControls(page);
  document.body.dataset.state = 'ready';
  setStatus('Open an input data file, or drop it on the page.');
  const url = new URLSearchParams(location.search).get('input');
  if (url) await openUrl(page, url);
  await learnAgs(page);
}

// Whether the program has --ags, from its --help: the keys control is
// shown only then.
async function learnAgs(page) {
  if (page.agsKnown) return;
  const help = await page.program.run(['--help']);
  page.ags = helpOffersAgs(textOf(help.stdout));
  page.agsKnown = true;
  byId('keys-control').hidden = !page.ags;
  document.body.dataset.ags = page.ags ? 'yes' : 'no';
}

function wireControls(page) {
  byId('input-file').addEventListener('change', async (event) => {
    const [file] = event.target.files;
    if (file) await openFiles(page, [file]);
    event.target.value = '';
  });
  byId('keys-file').addEventListener('change', async (event) => {
    const [file] = event.target.files;
    if (file) await openFiles(page, [file], true);
    event.target.value = '';
  });
  byId('keys-clear').addEventListener('click', async () => {
    page.keys = null;
    showKeys(page);
    await evaluateInput(page);
  });
  byId('test-type').addEventListener('change', () => evaluateInput(page));
  byId('strict').addEventListener('change', () => evaluateInput(page));
  byId('print').addEventListener('click', () => window.print());
  for (const tab of document.querySelectorAll('[role=tab]'))
    tab.addEventListener('click', () => showTab(tab.getAttribute('aria-controls')));
  document.addEventListener('click', (event) => {
    const link = event.target.closest('a[data-line]');
    if (link) showTab('explain-view');
  });

  // Dropping anywhere on the page.
  const zone = document.documentElement;
  zone.addEventListener('dragover', (event) => {
    event.preventDefault();
    document.body.classList.add('dragging');
  });
  zone.addEventListener('dragleave', (event) => {
    if (!event.relatedTarget) document.body.classList.remove('dragging');
  });
  zone.addEventListener('drop', async (event) => {
    event.preventDefault();
    document.body.classList.remove('dragging');
    const files = [...(event.dataTransfer?.files ?? [])];
    if (files.length) await openFiles(page, files);
  });
}

// Files picked or dropped: a CSV file is the AGS4 keys, anything else the
// input (the first of them).
async function openFiles(page, files, asKeys = false) {
  const keys = files.find((f) => asKeys || /\.csv$/i.test(f.name));
  const input = files.find((f) => f !== keys);
  if (keys) {
    await learnAgs(page);
    if (page.ags) {
      page.keys = { name: keys.name, bytes: new Uint8Array(await keys.arrayBuffer()) };
    } else {
      setStatus(`${keys.name}: this build of the program writes no AGS4 file, so a keys file is not used.`);
    }
    showKeys(page);
  }
  if (input) page.input = { name: input.name, bytes: new Uint8Array(await input.arrayBuffer()) };
  if (input || (keys && page.ags)) await evaluateInput(page);
}

function showKeys(page) {
  byId('keys-name').textContent = page.keys ? page.keys.name : 'none';
  byId('keys-clear').hidden = !page.keys;
}

// ?input=URL, relative to the page. A page opened from a file may read no
// other file: browsers forbid it.
async function openUrl(page, url) {
  let address;
  try {
    address = new URL(url, location.href);
    setStatus(`Reading ${address.href}…`);
    const response = await fetch(address);
    if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
    const name = decodeURIComponent(address.pathname.split('/').pop() || 'INPUT.DAT');
    page.input = { name, bytes: new Uint8Array(await response.arrayBuffer()) };
  } catch (e) {
    const local = location.protocol === 'file:'
      ? ' A page opened from a file may not read other files: open the input with the button or drop it here, or serve the folder.'
      : '';
    return pageFailed(`The input ${address?.href ?? url} could not be read (${e.message}).${local}`);
  }
  await evaluateInput(page);
}

async function evaluateInput(page) {
  if (!page.input) return;
  const run = ++page.runs;
  const input = page.input;
  document.body.dataset.state = 'running';
  setStatus(`Evaluating ${input.name}…`);
  const options = {
    testType: byId('test-type').value,
    strict: byId('strict').checked,
    keys: page.keys,
    ags: page.ags,
  };
  const result = await evaluate(page.program, input, options);
  if (run !== page.runs) return;
  byId('input-name').textContent = input.name;
  byId('command').textContent = `dorvane ${result.args.join(' ')}`;
  byId('report').textContent = result.report === null ? '' : result.report.replace(/\r\n/g, '\n');
  byId('no-report').hidden = result.report !== null;
  document.body.dataset.reportMs = performance.now().toFixed(0);
  const inputText = textOf(input.bytes);
  const inputLines = inputText.split('\n').map((l) => l.replace(/\r$/, ''));
  renderMessages(byId('messages'), byId('error'), result.messages, inputLines);
  const charts = renderSheets(byId('sheets'), result.html);
  byId('no-sheets').hidden = charts > 0 || result.html !== null;
  document.body.dataset.charts = String(charts);
  setStatus(`${input.name}: ${STATUS_TEXT[result.status] ?? 'ended'} (exit status ${result.status}).`, result.status);
  byId('results').hidden = false;

  const explained = await explain(page.program, input);
  if (run !== page.runs) return;
  const notes = renderExplain(byId('explain'), inputText, explained.text, result.messages);
  byId('explain-notes').textContent = notes.join('\n');
  const explanation = {
    path: `${result.names.stem}.explain.txt`,
    download: `${result.names.stem}.explain.txt`,
    bytes: new TextEncoder().encode(explained.text),
  };
  renderDownloads(byId('downloads'), result, [explanation]);
  document.body.dataset.state = 'done';
}

function showTab(id) {
  for (const tab of document.querySelectorAll('[role=tab]')) {
    const selected = tab.getAttribute('aria-controls') === id;
    tab.setAttribute('aria-selected', String(selected));
    byId(tab.getAttribute('aria-controls')).hidden = !selected;
  }
}

function setStatus(text, status) {
  const box = byId('status');
  box.textContent = text;
  if (status === undefined) delete box.dataset.status;
  else box.dataset.status = String(status);
}

function pageFailed(text) {
  setStatus(text, 'page');
  document.body.dataset.state = 'failed';
}
