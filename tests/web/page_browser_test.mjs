// The page of make web in headless Chromium, served from 127.0.0.1: for
// every example, end-to-end input and *.dat of the extra folders opened as
// ?input=, the report shown is the native program's line for line (run
// with the command the page shows), the report download is its bytes, the
// warnings and error lines are the native ones, the sheets hold the native
// HTML report's charts, every file the run wrote is offered, the lines
// warned about are flagged in the explained input, and the page asks for
// nothing but itself and its input. Then the controls (test type,
// --strict), the file picker on the page opened from file://, a drop, and
// the AGS4 keys control shown exactly when the program has --ags.
//   node page_browser_test.mjs NATIVE_PROGRAM PAGE SOURCE_DIR [EXTRA_DIR...]
// Exit status 77 (skipped) without chromium or without the page.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { Chromium, chromiumPath } from './chromium.mjs';
import { testInputs } from './test_inputs.mjs';

const [native, page, sourceDir, ...extraDirs] = process.argv.slice(2).map((a) => path.resolve(a));
if (!fs.existsSync(page)) {
  console.log(`skipped: no page at ${page} (make web builds it)`);
  process.exit(77);
}
if (!chromiumPath()) {
  console.log('skipped: chromium is not installed (apt-get install chromium; .ci/run installs it)');
  process.exit(77);
}

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'dorvane-page-'));
process.on('exit', () => fs.rmSync(scratch, { recursive: true, force: true }));

const inputs = testInputs(sourceDir, extraDirs);

// The served folder: the page, and each input in a folder of its own under its own name.
const served = path.join(scratch, 'site');
fs.mkdirSync(served);
fs.copyFileSync(page, path.join(served, 'dorvane.html'));
const urls = inputs.map((input, i) => {
  fs.mkdirSync(path.join(served, 'inputs', String(i)), { recursive: true });
  fs.copyFileSync(input, path.join(served, 'inputs', String(i), path.basename(input)));
  return `inputs/${i}/${encodeURIComponent(path.basename(input))}`;
});
const server = http.createServer((request, response) => {
  const file = path.join(served, decodeURIComponent(new URL(request.url, 'http://x').pathname));
  if (!file.startsWith(served) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'content-type': file.endsWith('.html') ? 'text/html' : 'application/octet-stream' });
  response.end(fs.readFileSync(file));
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const site = `http://127.0.0.1:${server.address().port}/`;

// The native program run with the command the page ran, on the same bytes.
function runNative(command, name, bytes, others = {}) {
  const [program, ...args] = command.split(' ');
  if (program !== 'dorvane') throw new Error(`the page shows no command: ${command}`);
  const dir = path.join(scratch, 'native');
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir);
  fs.writeFileSync(path.join(dir, name), bytes);
  for (const [other, content] of Object.entries(others)) fs.writeFileSync(path.join(dir, other), content);
  const r = spawnSync(native, args, { cwd: dir, maxBuffer: 1 << 30 });
  const written = [];
  const walk = (rel) => {
    for (const entry of fs.readdirSync(path.join(dir, rel), { withFileTypes: true })) {
      const r2 = rel ? `${rel}/${entry.name}` : entry.name;
      if (entry.isDirectory()) walk(r2);
      else if (r2 !== name && !(r2 in others)) written.push(r2);
    }
  };
  walk('');
  const file = (rel) => (fs.existsSync(path.join(dir, rel)) ? fs.readFileSync(path.join(dir, rel)) : null);
  return {
    status: r.status,
    report: file(args[1]),
    html: file(args[args.indexOf('--html') + 1]),
    // The page's file system has the input in its root: the same lines there.
    stderr: r.stderr.toString('utf8').split('\n').filter(Boolean).map((l) => l.split(`${dir}/`).join('/')),
    written: written.sort(),
  };
}

// What the page shows once its run is done.
const SHOWN = `(async () => {
  const report = document.getElementById('report');
  const link = document.querySelector('#downloads a[data-path="' + document.querySelector('#command').textContent.split(' ')[2] + '"]');
  const reportBytes = link ? new Uint8Array(await (await fetch(link.href)).arrayBuffer()) : new Uint8Array();
  return {
    state: document.body.dataset.state,
    status: document.getElementById('status').dataset.status,
    statusText: document.getElementById('status').textContent,
    command: document.getElementById('command').textContent,
    report: report.textContent,
    noReport: !document.getElementById('no-report').hidden,
    reportDownload: btoa(String.fromCharCode(...reportBytes)),
    raw: [...document.querySelectorAll('#error [data-raw], #messages [data-raw]')].map((e) => e.dataset.raw),
    errorLine: document.querySelector('#error pre.input-line')?.dataset.line ?? null,
    charts: Number(document.body.dataset.charts),
    sheetCharts: document.getElementById('sheets').shadowRoot?.querySelectorAll('svg.chart').length ?? 0,
    downloads: [...document.querySelectorAll('#downloads a')].map((a) => a.dataset.path),
    flagged: [...document.querySelectorAll('#explain tr.flagged')].map((r) => Number(r.dataset.line)),
    explained: document.querySelectorAll('#explain tbody tr').length,
    reportMs: Number(document.body.dataset.reportMs),
  };
})()`;
const DONE = `['done', 'failed'].includes(document.body.dataset.state)`;

const failures = [];
let pagesChecked = 0;

// The page's view of its run against the native run of its command.
function check(label, shown, name, bytes, tab, others = {}) {
  ++pagesChecked;
  const problems = [];
  if (shown.state !== 'done') {
    failures.push(`${label}: the page ended "${shown.state}": ${shown.statusText}`);
    return;
  }
  const n = runNative(shown.command, name, bytes, others);
  if (String(n.status) !== shown.status) problems.push(`status: native ${n.status}, page ${shown.status}`);
  const nativeLines = n.report ? n.report.toString('latin1').split('\r\n') : [''];
  const pageLines = Buffer.from(shown.report, 'utf8').toString('latin1').split('\n');
  const differ = nativeLines.findIndex((l, i) => l !== pageLines[i]);
  if (differ >= 0 || nativeLines.length !== pageLines.length)
    problems.push(`report, line ${differ + 1}: native ${JSON.stringify(nativeLines[differ])}, page ${JSON.stringify(pageLines[differ])}`);
  if (n.report && Buffer.compare(n.report, Buffer.from(shown.reportDownload, 'base64')) !== 0)
    problems.push('the report download is not the bytes the native program writes');
  if (!n.report !== shown.noReport) problems.push(`no report: native ${!n.report}, page ${shown.noReport}`);
  if (JSON.stringify(n.stderr) !== JSON.stringify(shown.raw))
    problems.push(`messages:\n    native ${JSON.stringify(n.stderr)}\n    page   ${JSON.stringify(shown.raw)}`);
  const charts = n.html ? (n.html.toString().match(/<svg [^>]*class="chart"/g) ?? []).length : 0;
  if (charts !== shown.sheetCharts) problems.push(`charts: native HTML ${charts}, page sheets ${shown.sheetCharts}`);
  const offered = shown.downloads.filter((p) => !p.endsWith('.explain.txt')).sort();
  if (JSON.stringify(offered) !== JSON.stringify(n.written))
    problems.push(`downloads: native wrote ${JSON.stringify(n.written)}, page offers ${JSON.stringify(offered)}`);
  for (const raw of n.stderr) {
    const at = /^dorvane: \/[^:]+:(\d+)(:\d+)?: (warning|note):/.exec(raw);
    if (at && Number(at[1]) <= shown.explained && !shown.flagged.includes(Number(at[1])))
      problems.push(`line ${at[1]} is not flagged in the explained input`);
  }
  if (n.status === 1 && n.stderr.some((l) => /:\d+(:\d+)?: note:/.test(l)) && !shown.errorLine)
    problems.push('the run-time error shows no input line');
  const foreign = tab.requests.filter((u) => !u.startsWith(site) && !u.startsWith('file:') && !u.startsWith('blob:'));
  if (foreign.length) problems.push(`requests beyond the page and its input: ${foreign.join(', ')}`);
  if (tab.requests.filter((u) => u.startsWith(site)).length > 2) problems.push(`requests: ${tab.requests.join(', ')}`);
  if (tab.console.length) problems.push(`console: ${tab.console.join(' | ')}`);
  if (problems.length) failures.push(`${label}:\n  ${problems.join('\n  ')}`);
}

const browser = await Chromium.launch();
try {
  const tab = await browser.newTab();
  const times = [];
  for (let i = 0; i < inputs.length; ++i) {
    await tab.goto(`${site}dorvane.html?input=${urls[i]}`);
    await tab.waitFor(DONE);
    const shown = await tab.evaluate(SHOWN);
    if (inputs[i].startsWith(path.join(sourceDir, 'examples'))) times.push(shown.reportMs);
    check(path.relative(sourceDir, inputs[i]), shown, path.basename(inputs[i]), fs.readFileSync(inputs[i]), tab);
  }

  // The controls: each change runs again with its option.
  const warned = inputs.find((f) => f.includes('readings_standard_plane'));
  await tab.goto(`${site}dorvane.html?input=${urls[inputs.indexOf(warned)]}`);
  await tab.waitFor(DONE);
  for (const [control, change] of [['test-type', "value = 'CU'"], ['strict', 'checked = true']]) {
    await tab.evaluate(`(() => { const c = document.getElementById('${control}'); c.${change};
                                 c.dispatchEvent(new Event('change')); })()`);
    await tab.waitFor(DONE);
    const shown = await tab.evaluate(SHOWN);
    if (!shown.command.includes(control === 'strict' ? '--strict' : '--test-type CU'))
      failures.push(`${control}: the command shown is ${shown.command}`);
    check(`readings_standard_plane with ${control}`, shown, 'IN.DAT', fs.readFileSync(warned), tab);
  }

  // The page opened from a file, the input given to its file picker.
  const [first, second] = inputs;
  await tab.goto(pathToFileURL(page).href);
  await tab.waitFor(`document.body.dataset.state === 'ready'`);
  const { root } = await tab.send('DOM.getDocument');
  const { nodeId } = await tab.send('DOM.querySelector', { nodeId: root.nodeId, selector: '#input-file' });
  await tab.send('DOM.setFileInputFiles', { nodeId, files: [first] });
  await tab.waitFor(DONE);
  check(`${path.basename(first)} by the file picker, from file://`, await tab.evaluate(SHOWN), path.basename(first),
        fs.readFileSync(first), tab);

  // A file dropped on the page.
  const bytes = fs.readFileSync(second);
  await tab.evaluate(`(() => {
    const data = new DataTransfer();
    const bytes = Uint8Array.from(atob('${bytes.toString('base64')}'), (c) => c.charCodeAt(0));
    data.items.add(new File([bytes], '${path.basename(second)}'));
    document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  })()`);
  await tab.waitFor(`${DONE} && document.getElementById('input-name').textContent === '${path.basename(second)}'`);
  check(`${path.basename(second)} dropped`, await tab.evaluate(SHOWN), path.basename(second), bytes, tab);

  // The AGS4 keys control: there exactly when the program has --ags.
  const hasAgs = /--ags-keys\b/.test(spawnSync(native, ['--help']).stdout.toString());
  const shownAgs = await tab.evaluate(`[document.body.dataset.ags, document.getElementById('keys-control').hidden]`);
  if (shownAgs[0] !== (hasAgs ? 'yes' : 'no') || shownAgs[1] === hasAgs)
    failures.push(`AGS4 keys control: program has --ags ${hasAgs}, page says ${shownAgs[0]}, control hidden ${shownAgs[1]}`);
  // Where it has: a keys file dropped runs again with --ags and --ags-keys,
  // as the native program would (what the program makes of the keys is its
  // own tests' business).
  if (hasAgs) {
    const keys = 'TEST_ID,LOCA_ID,SAMP_TOP,SAMP_REF,SAMP_TYPE,SAMP_ID,SPEC_REF,SPEC_DPTH\r\n';
    await tab.evaluate(`(() => {
      const data = new DataTransfer();
      data.items.add(new File([${JSON.stringify(keys)}], 'KEYS.csv'));
      document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
    })()`);
    if (!await tab.waitFor(`${DONE} && document.getElementById('command').textContent.includes('--ags-keys KEYS.csv')`))
      failures.push('a keys file dropped: no run with --ags-keys KEYS.csv');
    check(`${path.basename(second)} with a keys file dropped`, await tab.evaluate(SHOWN), path.basename(second), bytes,
          tab, { 'KEYS.csv': keys });
  }

  console.log(`report of an example shown ${times.map((t) => `${t} ms`).join(', ')} after the page was opened`);
} finally {
  await browser.close();
  server.close();
}

console.log(`${inputs.length} inputs, ${pagesChecked} pages checked, ${failures.length} failures`);
if (failures.length) {
  console.log(failures.join('\n'));
  process.exit(1);
}
