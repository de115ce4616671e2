// Solis Tarot in headless Chromium, driven over the DevTools protocol: the page loads, the title
// screen shows the program's colours where the desktop shows them, a key reaches the main menu, a
// Celtic Cross on the 22-card deck is started from the keyboard under a fixed clock, and every
// screen on the way, the revealed card among them, is pixel for pixel what the headless machine
// draws for the same deal; P offers a download whose bytes are the report the desktop prints for
// that deal; the Print button prints it; Q ends the program.
//
//   node web_test.mjs PAGE_DIR EXPECTED_FRAMES DATA_DIR [SCREENSHOT.png]
//
// Exit status: 0 passed, 1 failed, 77 when Chromium cannot start at all (said loudly).

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { countColourInPage, sayChromiumMissing, servePage, startChromium, titleShownInPage } from './harness.mjs';

const [pageDir, expectedFrames, dataDir, screenshotPath] = process.argv.slice(2);
if (!pageDir || !expectedFrames || !dataDir) {
  console.error('usage: node web_test.mjs PAGE_DIR EXPECTED_FRAMES DATA_DIR [SCREENSHOT.png]');
  process.exit(2);
}
const WHEN = Date.UTC(2026, 11, 22, 15, 30, 0);  // 2026-12-22 15:30:00 UTC, the clock of the page
const REPORT_NAME = 'solis-celtic-cross-2026-12-22-1530.txt';
const ENDED = 'Solis Tarot has ended. Reload to start again.';
const STEP_TIMEOUT_MS = 15000;

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'solis-web-'));
let browser = null;
let server = null;
let failed = false;

function fail(message) {
  console.error(`FAIL: ${message}`);
  failed = true;
  throw new Error(message);
}

// ---------------------------------------------------------------- what the page must show
// The same reading on the headless machine: each "snap" is the screen when the program next
// waits for input, so the browser must reach exactly that screen before the next input goes in.
const script = ['snap', 'key: ', 'snap', 'click:40,28', 'snap', 'key:b', 'snap', 'key:a', 'snap',
                'key: ', 'key:p', 'snap', 'key:q'];
execFileSync(expectedFrames, [dataDir, String(WHEN / 1000), path.join(work, 'want'), ...script]);
const frame = (n) => 'data:image/png;base64,' + fs.readFileSync(path.join(work, `want-${n}.png`)).toString('base64');
const wantReport = fs.readFileSync(path.join(work, 'want-report-0.txt'));

// ---------------------------------------------------------------- the page and the browser
server = await servePage(pageDir);
const { url, served } = server;
const downloads = path.join(work, 'downloads');
fs.mkdirSync(downloads);
try {
  browser = await startChromium(path.join(work, 'profile'));
} catch (e) {
  sayChromiumMissing(e, 'the browser build was NOT tested');
  await server.close();
  fs.rmSync(work, { recursive: true, force: true });
  process.exit(77);
}

try {
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (e) => { problems.push(`page error: ${e.message}`); console.error(`page error: ${e.message}`); });
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console error: ${m.text()}`); });
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.emulateTimezone('UTC');
  // The fixed clock, as faketime gives the desktop; the monotonic clock runs on.
  await page.evaluateOnNewDocument((when) => {
    const RealDate = Date;
    class FixedDate extends RealDate {
      constructor(...a) { if (a.length === 0) super(when); else super(...a); }
      static now() { return when; }
    }
    window.Date = FixedDate;
    window.solisPrints = 0;
    window.print = () => { window.solisPrints += 1; };  // the dialog itself is the browser's
  }, WHEN);

  // Counts of pixels of one colour in a rectangle of the program's screen, read from the canvas.
  const countColour = (hex, x, y, w, h) => page.evaluate(countColourInPage,
    [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)), x, y, w, h);

  // Waits until the canvas equals expected frame n while the program waits for input (what the
  // headless machine's snapshot shows: the screen when the program next looks at input), with
  // the pointer shown or hidden as given.
  const reach = async (n, what, pointer) => {
    const start = Date.now();
    const [differing, waiting, cursor] = await page.evaluate(async (png, timeout, pointer) => {
      const img = new Image();
      img.src = png;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = 640; c.height = 480;
      const cx = c.getContext('2d');
      cx.drawImage(img, 0, 0);
      const want = cx.getImageData(0, 0, 640, 480).data;
      const screen = document.getElementById('screen');
      const until = performance.now() + timeout;
      let diff = -1;
      while (screen && performance.now() < until) {
        const have = screen.getContext('2d').getImageData(0, 0, 640, 480).data;
        diff = 0;
        for (let i = 0; i < want.length; i += 4)
          if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2]) ++diff;
        if (diff === 0 && screen.dataset.waiting === 'input' && screen.style.cursor === pointer) break;
        await new Promise((r) => setTimeout(r, 20));
      }
      return [diff, screen.dataset.waiting, screen.style.cursor];
    }, frame(n), STEP_TIMEOUT_MS, pointer);
    if (differing === 0 && (waiting !== 'input' || cursor !== pointer))
      fail(`${what}: the screen is right but the program is not waiting for input with the pointer ${pointer} ` +
           `(waiting "${waiting}", pointer "${cursor}")`);
    if (differing !== 0) {
      await page.screenshot({ path: `/tmp/solis-web-${n}-actual.png` });
      fail(`${what}: ${differing} pixels differ from the headless machine's screen (kept /tmp/solis-web-${n}-actual.png)`);
    }
    console.log(`${what}: identical to the headless machine's screen (${Date.now() - start} ms)`);
  };

  const clickScreen = async (x, y) => {
    const box = await (await page.$('#screen')).boundingBox();
    await page.mouse.move(box.x + (x + 0.5) * box.width / 640, box.y + (y + 0.5) * box.height / 480);
    await page.mouse.down();
    await new Promise((r) => setTimeout(r, 60));
    await page.mouse.up();
  };

  // 1. The page loads and shows the title in the program's colours.
  await page.goto(url);
  const titleAt = await (await page.waitForFunction(titleShownInPage, { polling: 10, timeout: 20000 })).jsonValue();
  const orange = await countColour('#FFAA55', 165, 15, 460, 70);
  const grey = await countColour('#AAAAAA', 70, 428, 500, 42);
  console.log(`title: ${orange} orange pixels in the heading, ${grey} light grey pixels in the notices, ` +
              `${Math.round(titleAt)} ms after navigation`);
  const scale = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().width / 640);
  if (scale !== Math.floor(scale) || scale < 1) fail(`the screen is scaled by ${scale}, not a whole number`);
  const rendering = await page.evaluate(() => getComputedStyle(document.getElementById('screen')).imageRendering);
  if (rendering !== 'pixelated') fail(`image-rendering is ${rendering}`);
  console.log(`page: the screen is scaled ${scale} times, image-rendering ${rendering}`);

  // The Print button before there is a report says so on the page.
  await page.click('#print');
  const before = await page.$eval('#status', (e) => e.textContent);
  if (!before.startsWith('Nothing to print yet') || (await page.evaluate(() => window.solisPrints)) !== 0)
    fail(`Print without a report: "${before}"`);
  console.log(`Print before any report: "${before}"`);

  // 2. The opening screen; a key reaches the main menu (the mouse menu: a browser has a pointer).
  await reach(0, 'opening screen', 'none');
  await page.keyboard.press('Space');
  await reach(1, 'main menu', 'default');
  const red = await countColour('#AA0000', 7, 5, 75, 13);
  const cyan = await countColour('#00AAAA', 87, 21, 472, 13);
  console.log(`main menu: ${red} red pixels in the Quit cell, ${cyan} cyan pixels in the title cell`);
  if (red <= 500 || cyan <= 3000) fail('the main menu bar is not on screen');

  // 3. "W. Mouse" hands over to the keyboard menus; B starts the Celtic Cross, A reveals card A.
  await clickScreen(40, 28);
  await reach(2, 'keyboard main menu', 'none');
  await page.keyboard.press('b');
  await reach(3, 'Celtic Cross layout', 'none');
  await page.keyboard.press('a');
  await reach(4, 'revealed card A', 'none');
  if (screenshotPath) {
    await page.screenshot({ path: screenshotPath });
    console.log(`screenshot: ${screenshotPath}`);
  }

  // 4. P: the report as a download named after the spread and the time, bytes as on the desktop.
  await page.keyboard.press('Space');
  await page.keyboard.press('p');
  await reach(5, 'back on the reading screen after P', 'none');
  const file = path.join(downloads, REPORT_NAME);
  for (let i = 0; i < 200 && !fs.existsSync(file); ++i) await new Promise((r) => setTimeout(r, 25));
  const got = fs.existsSync(file) ? fs.readFileSync(file) : null;
  if (!got) fail(`no download named ${REPORT_NAME}; the folder has: ${fs.readdirSync(downloads).join(', ') || 'nothing'}`);
  if (!got.equals(wantReport)) fail(`the downloaded report (${got.length} bytes) differs from the desktop's (${wantReport.length} bytes)`);
  console.log(`download: ${REPORT_NAME}, ${got.length} bytes, identical to the desktop's report`);

  // 5. The Print button prints that report, monospaced, without the screen.
  await page.click('#print');
  const prints = await page.evaluate(() => window.solisPrints);
  const shown = await page.$eval('#report', (e) => e.textContent);
  const wantText = wantReport.toString('latin1').replace(/\r/g, '');
  if (prints !== 1) fail(`Print called the print dialog ${prints} times`);
  if (shown !== wantText) fail('the print layout does not hold the report text');
  await page.emulateMediaType('print');
  const printed = await page.evaluate(() => ({
    report: getComputedStyle(document.getElementById('report')).display,
    font: getComputedStyle(document.getElementById('report')).fontFamily,
    screen: getComputedStyle(document.getElementById('screen')).display,
  }));
  await page.emulateMediaType(null);
  if (printed.report !== 'block' || printed.screen !== 'none' || !/mono/i.test(printed.font))
    fail(`print layout: ${JSON.stringify(printed)}`);
  console.log(`Print: the dialog once, ${wantText.split('\n').length} lines in ${printed.font.split(',')[0]}, screen hidden`);

  // A report the page cannot offer shows the printer message until a key, and prints nothing.
  const waitingForInput = () => page.waitForFunction(() => document.getElementById('screen').dataset.waiting === 'input',
                                                     { timeout: STEP_TIMEOUT_MS });
  await page.evaluate(() => { window.solisOffer = Module.offerReport; Module.offerReport = () => { throw new Error('no downloads here'); }; });
  await page.keyboard.press('p');
  let message = 0;
  for (let i = 0; i < STEP_TIMEOUT_MS / 20 && message <= 300; ++i) {
    message = await countColour('#FFFFFF', 5, 400, 223, 29);
    if (message <= 300) await new Promise((r) => setTimeout(r, 20));
  }
  if (message <= 300) fail('a report the page could not offer did not show the printer message');
  await waitingForInput();
  await page.keyboard.press('Space');
  await reach(5, 'the printer message erased after a key', 'none');
  await page.evaluate(() => { Module.offerReport = window.solisOffer; });
  const files = fs.readdirSync(downloads);
  if (files.length !== 1) fail(`downloads after the refused report: ${files.join(', ')}`);
  console.log(`report not offered: the printer message (${message} white pixels) until a key, no second download`);

  // 6. Idle: the browser's main thread over two seconds on a waiting screen.
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  await cdp.send('Performance.enable');
  const t0 = await busy();
  await new Promise((r) => setTimeout(r, 1000));
  const idle = (await busy()) - t0;
  console.log(`idle: the page's main thread was busy ${(idle * 1000).toFixed(1)} ms in 1000 ms (${(idle * 100).toFixed(2)} %)`);

  // 7. Q ends the program with the plain notice.
  await page.keyboard.press('q');
  await page.waitForFunction((t) => document.body.innerText.trim() === t, { timeout: STEP_TIMEOUT_MS }, ENDED)
    .catch(async () => fail(`after Q the page shows: ${JSON.stringify(await page.evaluate(() => document.body.innerText.slice(0, 200)))}`));
  console.log(`quit: "${ENDED}"`);
  const e0 = await busy();
  await new Promise((r) => setTimeout(r, 1000));
  const ended = (await busy()) - e0;
  console.log(`ended: the main thread was busy ${(ended * 1000).toFixed(1)} ms in 1000 ms with the program gone ` +
              '(what the measuring itself costs)');

  if (problems.length) fail(problems.join('; '));

  const weight = ['index.html', 'index.js', 'index.wasm', 'index.data'].map((f) => `${f} ${served[f] || 0}`);
  const total = Object.values(served).reduce((a, b) => a + b, 0);
  console.log(`page weight: ${weight.join(', ')}; ${total} bytes in all`);

  // 8. A page whose data or program does not load says so instead of loading forever.
  // And the page opened as a file, where the browser loads none of its parts.
  const asFile = 'file://' + path.resolve(pageDir, 'index.html');
  for (const [file, start] of [['index.data', 'Solis Tarot cannot start: '], ['index.wasm', 'Solis Tarot stopped: '],
                               [asFile, 'Solis Tarot cannot start from a file: ']]) {
    server.withheld = file;
    const broken = await browser.newPage();
    await broken.goto(file === asFile ? asFile : url);
    const text = await broken.waitForFunction((s) => document.body.innerText.startsWith(s) && document.body.innerText,
                                              { timeout: STEP_TIMEOUT_MS }, start)
      .then((h) => h.jsonValue())
      .catch(async () => fail(`without ${file} the page shows: ${JSON.stringify(await broken.evaluate(() => document.body.innerText))}`));
    console.log(`${file === asFile ? "opened as a file" : "without " + file}: "${text.trim()}"`);
    await broken.close();
  }
  server.withheld = '';
  console.log('web test passed');
} catch (e) {
  if (!failed) console.error(`FAIL: ${e.stack || e}`);
  failed = true;
} finally {
  await browser.close().catch(() => {});
  await server.close();
  fs.rmSync(work, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
