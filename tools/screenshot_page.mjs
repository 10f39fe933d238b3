// The README's picture of the page: the page of make web in headless
// Chromium (Debian's), an example opened by ?input= from 127.0.0.1, one tab
// shown, at a laptop's screen size.
//   node tools/screenshot_page.mjs [OUT.png] [INPUT.dat] [TAB]
// TAB: report-view, sheets-view (default) or explain-view.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { Chromium } from '../tests/web/chromium.mjs';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const [out = path.join(top, 'docs/page.png'), input = path.join(top, 'examples/cu_clay_standard.dat'),
       tab = 'sheets-view'] = process.argv.slice(2);
const files = {
  '/dorvane.html': path.join(top, 'web/dist/dorvane.html'),
  [`/${path.basename(input)}`]: input,
};
const server = http.createServer((request, response) => {
  const file = files[decodeURIComponent(new URL(request.url, 'http://x').pathname)];
  if (!file) return response.writeHead(404).end();
  response.end(fs.readFileSync(file));
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const browser = await Chromium.launch({ width: 1280, height: 800 });
try {
  const page = await browser.newTab();
  await page.send('Emulation.setDeviceMetricsOverride', { width: 1280, height: 800, deviceScaleFactor: 1, mobile: false });
  await page.goto(`http://127.0.0.1:${server.address().port}/dorvane.html?input=${encodeURIComponent(path.basename(input))}`);
  if (await page.waitFor(`document.body.dataset.state === 'done'`) !== true) throw new Error('the page did not finish');
  await page.evaluate(`document.querySelector('[aria-controls=${tab}]').click()`);
  await page.screenshot(out);
  console.log(`screenshot_page: ${out}`);
} finally {
  await browser.close();
  server.close();
}
