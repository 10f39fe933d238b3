// The numeric twin (numeric_twin.cc) natively and in the web build: the
// same lines, or the first lines that differ, counted by kind.
//   node numeric_twin_test.mjs NATIVE_TWIN MODULE_DIR COUNT SEED
// Exit status 77 (skipped) when the module has not been built.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { loadBuiltModule } from './built_module.mjs';

const [nativeTwin, moduleDir] = process.argv.slice(2, 4).map((a) => path.resolve(a));
const [count, seed] = process.argv.slice(4);
const twin = await loadBuiltModule(moduleDir, 'numeric_twin');

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'dorvane-twin-'));
const nativeOut = path.join(scratch, 'native.txt');
const n = spawnSync(nativeTwin, [count, seed, nativeOut], { stdio: 'inherit' });
const w = await twin.run([count, seed, '/twin.txt']);
const nativeLines = fs.readFileSync(nativeOut, 'latin1').split('\n');
fs.rmSync(scratch, { recursive: true, force: true });
if (n.status !== 0 || w.status !== 0) {
  console.log(`the twin failed: native status ${n.status}, web status ${w.status}`);
  process.exit(1);
}
const webLines = Buffer.from(w.files.get('/twin.txt')).toString('latin1').split('\n');

const differing = new Map();  // kind -> count
const shown = [];
for (let i = 0; i < Math.max(nativeLines.length, webLines.length); ++i) {
  if (nativeLines[i] === webLines[i]) continue;
  const kind = (nativeLines[i] ?? webLines[i] ?? '').split(' ')[0];
  differing.set(kind, (differing.get(kind) ?? 0) + 1);
  if (shown.length < 20) shown.push(`  native ${nativeLines[i]}\n  web    ${webLines[i]}`);
}
console.log(`${nativeLines.length - 1} values compared, ${[...differing.values()].reduce((a, b) => a + b, 0)} differ`);
if (differing.size) {
  console.log([...differing].map(([k, c]) => `  ${k}: ${c}`).join('\n'));
  console.log(shown.join('\n'));
  process.exit(1);
}
