// Builds the page of make web: one HTML file holding the page's style and
// script, the program's ES module and its WebAssembly (gzipped, base64),
// that loads nothing else, from a file or from any server.
//   node build_page.mjs MODULE_DIR OUTPUT.html [VERSION]
// The ES modules are joined into the page's one module script: their
// imports of each other dropped, their exports made plain declarations (the
// page's tests run the same files as modules under node).
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

const [moduleDir, output, version = ''] = process.argv.slice(2);
const here = path.dirname(fileURLToPath(import.meta.url));
const read = (file) => fs.readFileSync(file, 'utf8');

function fail(message) {
  console.error(`build_page: ${message}`);
  process.exit(1);
}

// Replaces the one place of a marker (no $-patterns: the text is code).
function put(text, marker, value) {
  const parts = text.split(marker);
  if (parts.length !== 2) fail(`${marker} must occur once in the template`);
  return parts[0] + value + parts[1];
}

// The program's module, its default export taken as a declaration.
function programModule(file) {
  const text = read(file);
  const tail = 'export default createDorvane;';
  if (text.split(tail).length !== 2) fail(`${file}: no "${tail}" (another emscripten?)`);
  return text.replace(tail, '');
}

// One of the page's modules without its imports and export keywords.
function pageModule(file) {
  const lines = read(file).split('\n').filter((line) => !/^import .* from '\.{1,2}\/[\w/.]+\.mjs';$/.test(line));
  const text = lines.map((line) => line.replace(/^export (?=(async )?function |const |let |class )/, '')).join('\n');
  if (/^\s*(import|export)\b/m.test(text)) fail(`${file}: an import or export the page cannot join`);
  return `// ${path.relative(path.dirname(here), file)}\n${text}`;
}

const modules = [
  programModule(path.join(moduleDir, 'dorvane.mjs')),
  ...['program.mjs', 'page/explain_view.mjs', 'page/run.mjs', 'page/views.mjs', 'page/page.mjs']
    .map((f) => pageModule(path.join(here, f))),
  'startPage(createDorvane);',
];
const script = modules.join('\n');
if (/<\/script|<!--/i.test(script)) fail('the script holds "</script" or "<!--", which would end it early');

const wasm = fs.readFileSync(path.join(moduleDir, 'dorvane.wasm'));
const packed = zlib.gzipSync(wasm, { level: 9 }).toString('base64').replace(/.{1,120}/g, '$&\n').trimEnd();

let page = read(path.join(here, 'page/dorvane.html'));
page = put(page, '@GENERATOR@', `dorvane ${version}`.trim());
page = put(page, '@STYLE@', read(path.join(here, 'page/page.css')).trimEnd());
page = put(page, '@WASM@', packed);
page = put(page, '@SCRIPT@', script);
fs.mkdirSync(path.dirname(output), { recursive: true });
fs.writeFileSync(output, page);
const gzipped = zlib.gzipSync(Buffer.from(page), { level: 9 }).length;
console.log(`build_page: ${output}: ${(page.length / 1024).toFixed(0)} KB, ${(gzipped / 1024).toFixed(0)} KB gzipped`);
