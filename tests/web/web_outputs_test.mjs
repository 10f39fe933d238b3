// The web build against the native one: the same runs, in a scratch folder
// whose absolute path the module's in-memory file system has too, must give
// the same exit status, standard output, standard error and files, byte
// for byte. Runs: every example, every end-to-end input and every *.dat of
// the extra folders with every export and chart, then --explain; each
// end-to-end case through the console dialogue with its typed names and its
// input folder (errors included); the examples together under --out-dir;
// argument errors, --help and --version.
//   node web_outputs_test.mjs NATIVE_PROGRAM MODULE_DIR SOURCE_DIR [EXTRA_DIR...]
// Exit status 77 (skipped) when the module has not been built.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { loadBuiltModule } from './built_module.mjs';
import { testInputs } from './test_inputs.mjs';

const [native, moduleDir, sourceDir, ...extraDirs] = process.argv.slice(2).map((a) => path.resolve(a));
const program = await loadBuiltModule(moduleDir, 'dorvane');

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'dorvane-web-'));
const runDir = path.join(scratch, 'run');
process.on('exit', () => fs.rmSync(scratch, { recursive: true, force: true }));

// A tree of a folder: relative path -> { file: bytes } | { link: target } | { dir: true }.
function treeOf(dir) {
  const tree = new Map();
  const walk = (rel) => {
    for (const name of fs.readdirSync(path.join(dir, rel)).sort()) {
      const r = rel ? `${rel}/${name}` : name;
      const st = fs.lstatSync(path.join(dir, r));
      if (st.isSymbolicLink()) tree.set(r, { link: fs.readlinkSync(path.join(dir, r)) });
      else if (st.isDirectory()) { tree.set(r, { dir: true }); walk(r); }
      else tree.set(r, { file: fs.readFileSync(path.join(dir, r)) });
    }
  };
  if (dir) walk('');
  return tree;
}

function runNative(args, inputs, stdin) {
  fs.rmSync(runDir, { recursive: true, force: true });
  fs.mkdirSync(runDir, { recursive: true });
  for (const [rel, e] of inputs) {
    const p = path.join(runDir, rel);
    if (e.dir) fs.mkdirSync(p, { recursive: true });
    else if (e.link !== undefined) fs.symlinkSync(e.link, p);
    else fs.writeFileSync(p, e.file);
  }
  const r = spawnSync(native, args, { cwd: runDir, input: stdin, maxBuffer: 1 << 30 });
  if (r.error) throw r.error;
  const files = new Map();
  for (const [rel, e] of treeOf(runDir)) if (e.file) files.set(rel, e.file);
  return { status: r.status ?? 128 + os.constants.signals[r.signal], stdout: r.stdout, stderr: r.stderr, files };
}

async function runWeb(args, inputs, stdin) {
  const r = await program.run(args, {
    cwd: runDir,
    stdin,
    setup(FS) {
      for (const [rel, e] of inputs) {
        const p = `${runDir}/${rel}`;
        if (e.dir) FS.mkdirTree(p);
        else if (e.link !== undefined) FS.symlink(e.link, p);
        else FS.writeFile(p, e.file);
      }
    },
  });
  const files = new Map();
  for (const [p, bytes] of r.files) if (p.startsWith(`${runDir}/`)) files.set(p.slice(runDir.length + 1), bytes);
  return { status: r.status, stdout: r.stdout, stderr: r.stderr, files };
}

// The first line where two outputs part, for the failure message.
function firstDifference(a, b) {
  const la = Buffer.from(a).toString('latin1').split('\n');
  const lb = Buffer.from(b).toString('latin1').split('\n');
  for (let i = 0; i < Math.max(la.length, lb.length); ++i)
    if (la[i] !== lb[i]) return `line ${i + 1}:\n      native ${JSON.stringify(la[i])}\n      web    ${JSON.stringify(lb[i])}`;
  return 'same lines';
}

const failures = [];
let runs = 0;
let filesCompared = 0;
async function compare(label, args, inputs, stdin = '') {
  const n = runNative(args, inputs, stdin);
  const w = await runWeb(args, inputs, stdin);
  ++runs;
  const differences = [];
  if (n.status !== w.status) differences.push(`status: native ${n.status}, web ${w.status}`);
  const outputs = [['standard output', n.stdout, w.stdout], ['standard error', n.stderr, w.stderr]];
  for (const name of new Set([...n.files.keys(), ...w.files.keys()])) {
    if (!n.files.has(name)) differences.push(`${name}: only the web run wrote it`);
    else if (!w.files.has(name)) differences.push(`${name}: only the native run wrote it`);
    else outputs.push([name, n.files.get(name), w.files.get(name)]);
  }
  for (const [name, a, b] of outputs) {
    ++filesCompared;
    if (Buffer.compare(Buffer.from(a), Buffer.from(b)) !== 0) differences.push(`${name}: ${firstDifference(a, b)}`);
  }
  if (differences.length) failures.push(`${label} (${args.join(' ')}):\n  ${differences.join('\n  ')}`);
}

const fileOf = (name, bytes) => new Map([[name, { file: bytes }]]);
const inputs = testInputs(sourceDir, extraDirs);
const cases = fs.readdirSync(path.join(sourceDir, 'tests/data/e2e')).sort();

const everyOutput = ['OUT.REP', '--csv', 'csv', '--json', 'out.json', '--html', 'out.html', '--svg', 'svg'];
for (const input of inputs) {
  const label = path.relative(sourceDir, input);
  const name = path.basename(input);
  const bytes = fs.readFileSync(input);
  await compare(label, [name, ...everyOutput], fileOf(name, bytes));
  await compare(label, ['--explain', name], fileOf(name, bytes));
}

for (const c of cases) {
  const dir = path.join(sourceDir, 'tests/data/e2e', c);
  const stdin = path.join(dir, 'stdin');
  await compare(`e2e ${c} through the dialogue`, [], treeOf(fs.existsSync(path.join(dir, 'input')) ? path.join(dir, 'input') : ''),
                fs.existsSync(stdin) ? fs.readFileSync(stdin) : '');
}

const examples = new Map(inputs.slice(0, 3).map((f) => [path.basename(f), { file: fs.readFileSync(f) }]));
await compare('the examples together', ['--out-dir', 'reports', '--csv', 'csv', '--json', 'json', '--html', 'html',
                                        '--svg', 'svg', '--strict', ...examples.keys()], examples);
for (const args of [['--help'], ['--version'], ['--csv'], ['A.DAT'], ['--explain', 'A.DAT', 'B.DAT'], ['MISSING.DAT', 'OUT.REP']])
  await compare('arguments', args, new Map());

console.log(`${inputs.length} inputs, ${runs} runs, ${filesCompared} outputs compared (status too), ${failures.length} runs differ`);
if (failures.length) {
  console.log(failures.join('\n'));
  process.exit(1);
}
