// A module of the web build, loaded from its build folder for a test; the
// test ends with exit status 77 (skipped) when the module has not been built.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { loadProgram } from '../../web/program.mjs';

// NAME.mjs and NAME.wasm in moduleDir, ready to run.
export async function loadBuiltModule(moduleDir, name) {
  const modulePath = path.join(moduleDir, `${name}.mjs`);
  if (!fs.existsSync(modulePath)) {
    console.log(`skipped: no web module at ${modulePath} (make web builds it)`);
    process.exit(77);
  }
  const { default: create } = await import(pathToFileURL(modulePath));
  return loadProgram(create, fs.readFileSync(path.join(moduleDir, `${name}.wasm`)));
}
