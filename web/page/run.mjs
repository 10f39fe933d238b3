// One evaluation as the page does it, without the page: the input (and a
// keys file for the AGS4 export) written into a fresh instance, the program
// run with every export as its command line would be, then --explain on the
// same input. What comes back is what a user downloads and sees, every byte
// as the program wrote it. Runs under node too (the page's tests).

// Names of a run, all in the root folder of the in-memory file system: the
// input under its own base name, so that the report header shows it as the
// console dialogue would (its first 12 characters); the outputs named by its
// stem as a batch (--out-dir) names them.
export function runNames(fileName) {
  const base = String(fileName).split(/[\\/]/).pop().replace(/[\0\r\n]/g, '') || 'INPUT.DAT';
  const dot = base.lastIndexOf('.');
  const stem = dot > 0 ? base.slice(0, dot) : base;
  const upper = dot > 0 && base.slice(dot + 1) === base.slice(dot + 1).toUpperCase() && /[A-Z]/.test(base.slice(dot + 1));
  let report = `${stem}${upper ? '.OUT' : '.out'}`;
  if (report === base) report = `${base}.out`;
  return {
    input: base,
    stem,
    report,
    json: `${stem}.json`,
    html: `${stem}.html`,
    ags: `${stem}.ags`,
    csvDir: 'csv',
    svgDir: 'svg',
  };
}

// The command line of the run: options = { testType: '' | 'UU' | 'CU' | 'CD',
// strict, keys: { name, bytes } | null, ags: whether this build has --ags }.
export function runArguments(names, options = {}) {
  const args = [names.input, names.report, '--csv', names.csvDir, '--json', names.json,
                '--html', names.html, '--svg', names.svgDir];
  if (options.testType) args.push('--test-type', options.testType);
  if (options.strict) args.push('--strict');
  if (options.ags && options.keys) args.push('--ags', names.ags, '--ags-keys', keysName(names, options.keys));
  return args;
}

// The keys file keeps its own name, unless it would be taken for the input.
function keysName(names, keys) {
  const base = String(keys.name).split(/[\\/]/).pop() || 'keys.csv';
  return base === names.input ? `keys-${base}` : base;
}

// Whether this build writes AGS4 files, from its --help text.
export function helpOffersAgs(helpText) {
  return /--ags-keys\b/.test(helpText) && /--ags\b/.test(helpText);
}

// Text of the program's bytes: UTF-8 where they are, else one character a byte.
export function textOf(bytes) {
  try {
    return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    return new TextDecoder('windows-1252').decode(bytes);
  }
}

// The lines of standard error: 'error' (a run-time error, severe (N)),
// 'warning' or 'note' with the input line (and column) where the program
// gives one, else 'message'.
export function messagesOf(stderrText, inputPath) {
  const messages = [];
  for (const raw of stderrText.split('\n')) {
    const line = raw.replace(/\r$/, '');
    if (!line) continue;
    const body = line.startsWith('dorvane: ') ? line.slice('dorvane: '.length) : line;
    const at = `${inputPath}:`;
    if (body.startsWith(at)) {
      const m = /^(\d+)(?::(\d+))?: (warning|note|error): (.*)$/.exec(body.slice(at.length));
      if (m) {
        messages.push({ kind: m[3], line: Number(m[1]), column: m[2] ? Number(m[2]) : null, text: m[4], raw: line });
        continue;
      }
    }
    messages.push({ kind: /severe \(\d+\)/.test(body) ? 'error' : 'message', line: null, column: null, text: body, raw: line });
  }
  return messages;
}

// Every file the run wrote (the inputs left out), by its path under the
// root, sorted by kind: the report, the CSV files, the JSON, the HTML
// report, the SVG charts, the AGS4 file, then anything else.
function writtenFiles(files, names, keys) {
  const order = (path) => {
    if (path === names.report) return 0;
    if (path.endsWith('.csv')) return 1;
    if (path === names.json) return 2;
    if (path === names.html) return 3;
    if (path.endsWith('.svg')) return 4;
    if (path === names.ags) return 5;
    return 6;
  };
  const written = [];
  for (const [absolute, bytes] of files) {
    const path = absolute.replace(/^\//, '');
    if (path === names.input || (keys && path === keys)) continue;
    if (path.startsWith('tmp/') || path.startsWith('home/')) continue;
    written.push({ path, bytes, download: downloadName(path, names) });
  }
  return written.sort((a, b) => order(a.path) - order(b.path) || a.path.localeCompare(b.path));
}

// The name a download gets: what the run wrote, those in the export
// folders prefixed by the stem as a batch names them.
function downloadName(path, names) {
  const slash = path.lastIndexOf('/');
  return slash < 0 ? path : `${names.stem}.${path.slice(slash + 1)}`;
}

// Runs the program on input = { name, bytes } and explains the input.
// Resolves to { names, args, status, report (text | null), messages,
// files: [{ path, bytes, download }], html (text | null), explain: { status,
// text, messages } }.
export async function evaluate(program, input, options = {}) {
  const names = runNames(input.name);
  const args = runArguments(names, options);
  const files = { [names.input]: input.bytes };
  const keys = options.ags && options.keys ? keysName(names, options.keys) : null;
  if (keys) files[keys] = options.keys.bytes;
  const run = await program.run(args, { files, cwd: '/' });
  const written = writtenFiles(run.files, names, keys);
  const report = run.files.get(`/${names.report}`);
  const html = run.files.get(`/${names.html}`);
  return {
    names,
    args,
    status: run.status,
    report: report ? textOf(report) : null,
    messages: messagesOf(textOf(run.stderr), `/${names.input}`),
    files: written,
    html: html ? textOf(html) : null,
    stdout: textOf(run.stdout),
  };
}

// --explain on the same input: its text and its own messages.
export async function explain(program, input) {
  const names = runNames(input.name);
  const run = await program.run(['--explain', names.input], { files: { [names.input]: input.bytes }, cwd: '/' });
  return { status: run.status, text: textOf(run.stdout), messages: messagesOf(textOf(run.stderr), `/${names.input}`) };
}
