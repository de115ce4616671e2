// Figures of the browser page in headless Chromium (a benchmark: it prints, it asserts nothing):
// the page's weight, the time from navigation to the title screen over several cold loads, and
// the main thread's busy time while the program waits on its main menu.
//
//   node page_bench.mjs PAGE_DIR [LOADS]

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { sayChromiumMissing, servePage, startChromium, titleShownInPage } from './harness.mjs';

const [pageDir, loadsArg] = process.argv.slice(2);
if (!pageDir) {
  console.error('usage: node page_bench.mjs PAGE_DIR [LOADS]');
  process.exit(2);
}
const loads = Number(loadsArg || 5);
const files = ['index.html', 'index.js', 'index.wasm', 'index.data'];
const kib = (n) => `${(n / 1024).toFixed(0)} KiB`;

let total = 0, totalGz = 0;
for (const f of files) {
  const body = fs.readFileSync(path.join(pageDir, f));
  const gz = zlib.gzipSync(body, { level: 6 }).length;
  total += body.length;
  totalGz += gz;
  console.log(`weight: ${f.padEnd(10)} ${String(body.length).padStart(8)} bytes (${kib(body.length)}), gzip -6 ${kib(gz)}`);
}
console.log(`weight: all ${total} bytes (${kib(total)}), gzip -6 ${kib(totalGz)}`);

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'solis-web-bench-'));
const server = await servePage(pageDir);
let browser;
try {
  browser = await startChromium(path.join(work, 'profile'));
} catch (e) {
  sayChromiumMissing(e, 'there are no browser figures');
  await server.close();
  process.exit(77);
}
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
try {
  const times = [];
  for (let i = 0; i < loads; ++i) {
    const context = await browser.createBrowserContext();  // a cold cache each time
    const page = await context.newPage();
    await page.goto(server.url);
    const at = await (await page.waitForFunction(titleShownInPage, { polling: 5, timeout: 20000 })).jsonValue();
    const nav = await page.evaluate(() => {
      const n = performance.getEntriesByType('navigation')[0];
      return { dom: n.domContentLoadedEventEnd, load: n.loadEventEnd };
    });
    times.push(at);
    console.log(`load ${i + 1}: title screen ${at.toFixed(0)} ms after navigation (DOMContentLoaded ${nav.dom.toFixed(0)} ms)`);
    if (i === loads - 1) {
      // Idle: the program waiting on its main menu, against the same page once it has ended.
      const cdp = await page.createCDPSession();
      await cdp.send('Performance.enable');
      const busy = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
      await page.waitForFunction(() => document.getElementById('screen').dataset.waiting === 'input', { timeout: 20000 });
      await page.keyboard.press('Space');
      await new Promise((r) => setTimeout(r, 1000));
      const measure = async () => {
        const t0 = await busy();
        await new Promise((r) => setTimeout(r, 5000));
        return ((await busy()) - t0) * 1000 / 5;
      };
      const waiting = await measure();
      await page.keyboard.press('q');
      await page.waitForFunction(() => !document.getElementById('screen'), { timeout: 20000 });
      const ended = await measure();
      console.log(`idle: main thread busy ${waiting.toFixed(1)} ms per second on the main menu, ` +
                  `${ended.toFixed(1)} ms per second once the program has ended`);
    }
    await context.close();
  }
  console.log(`title screen: median ${median(times).toFixed(0)} ms, fastest ${Math.min(...times).toFixed(0)} ms, ` +
              `slowest ${Math.max(...times).toFixed(0)} ms over ${loads} cold loads`);
} finally {
  await browser.close().catch(() => {});
  await server.close();
  fs.rmSync(work, { recursive: true, force: true });
}
