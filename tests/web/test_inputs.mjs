// The inputs the web tests run: every example, the input data file of every
// end-to-end case (the file its dialogue names), and the *.dat of the extra
// folders that exist.
import fs from 'node:fs';
import path from 'node:path';

export function testInputs(sourceDir, extraDirs) {
  const inputs = fs.readdirSync(path.join(sourceDir, 'examples')).filter((f) => f.endsWith('.dat'))
    .sort().map((f) => path.join(sourceDir, 'examples', f));
  for (const c of fs.readdirSync(path.join(sourceDir, 'tests/data/e2e')).sort()) {
    const dir = path.join(sourceDir, 'tests/data/e2e', c);
    const stdin = path.join(dir, 'stdin');
    const name = fs.existsSync(stdin) ? fs.readFileSync(stdin, 'latin1').split('\n')[0].replace(/\r$/, '') : '';
    const file = path.join(dir, 'input', name);
    if (name && fs.existsSync(file) && fs.statSync(file).isFile()) inputs.push(file);
  }
  for (const dir of extraDirs.filter((d) => fs.existsSync(d)))
    for (const f of fs.readdirSync(dir).filter((f) => f.endsWith('.dat')).sort()) inputs.push(path.join(dir, f));
  return inputs;
}
