// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the browser page in headless Chromium (a benchmark: it prints, it asserts nothing):
// the page's weight as files and as a browser downloads it (the .br or .gz copy where it takes
// one), the time from navigation to the title screen over several cold loads, the main thread's
// busy time while the program waits on its main menu, and the memory the page holds.
//
//   node page_bench.mjs PAGE_DIR [LOADS]

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { sayChromiumMissing, servePage, startChromium, titleShownInPage } from './harness.mjs';

const [pageDir, loadsArg] = process.argv.slice(2);
if (!pageDir) {
  console.error('usage: node page_bench.mjs PAGE_DIR [LOADS]');
  process.exit(2);
}
const loads = Number(loadsArg || 5);
const files = ['index.html', 'index.js', 'index.wasm', 'index.data'];
const size = (f) => (fs.existsSync(f) ? fs.statSync(f).size : 0);

const sum = { plain: 0, gz: 0, br: 0 };
for (const f of files) {
  const one = path.join(pageDir, f);
  const [plain, gz, br] = [size(one), size(one + '.gz'), size(one + '.br')];
  sum.plain += plain; sum.gz += gz; sum.br += br;
  console.log(`weight: ${f.padEnd(10)} ${String(plain).padStart(8)} bytes, gzip -9 ${String(gz).padStart(7)}, brotli ${String(br).padStart(7)}`);
}
console.log(`weight: all        ${String(sum.plain).padStart(8)} bytes, gzip -9 ${String(sum.gz).padStart(7)}, brotli ${String(sum.br).padStart(7)}`);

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
    if (i === 0) {
      const sent = files.map((f) => `${f} ${server.first[f]} (${server.encodings[f]})`);
      const total = files.reduce((a, f) => a + (server.first[f] || 0), 0);
      console.log(`transferred on the first load: ${sent.join(', ')}; ${total} bytes in all`);
    }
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
      const metrics = Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
      const wasm = await page.evaluate(() => (window.Module && Module.HEAPU8 ? Module.HEAPU8.length : 0));
      const mib = (n) => `${(n / 1048576).toFixed(1)} MiB`;
      console.log(`memory on the main menu: the program's WebAssembly memory ${mib(wasm)}, JavaScript heap ` +
                  `${mib(metrics.JSHeapUsedSize)} used of ${mib(metrics.JSHeapTotalSize)}, ${metrics.Nodes} DOM nodes`);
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
