// SPDX-License-Identifier: GPL-3.0-or-later
// Solis Tarot in headless Chromium, driven over the DevTools protocol: the page loads, the title
// screen shows the program's colours where the desktop shows them, a key reaches the main menu, a
// Celtic Cross on the 22-card deck is started from the keyboard under a fixed clock, and every
// screen on the way, the revealed card among them, is pixel for pixel what the headless machine
// draws for the same deal; the screen on the page is that frame scaled by whole device pixels at
// device pixel ratios 1 to 3; the live region reads the revealed card; P offers a download whose
// bytes are the report the desktop prints for that deal with plain line ends; the Print button
// prints it, and after a new spread no longer offers it; Q ends the program. Then a phone and a
// tablet by touch alone, and the page again with the network gone.
//
//   node web_test.mjs PAGE_DIR EXPECTED_FRAMES DATA_DIR [SCREENSHOT_DIR]
//
// Exit status: 0 passed, 1 failed, 77 when Chromium cannot start at all (said loudly).

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { countColourInPage, frameInPage, sayChromiumMissing, servePage, startChromium, titleShownInPage } from './harness.mjs';

const [pageDir, expectedFrames, dataDir, screenshotDir] = process.argv.slice(2);
if (!pageDir || !expectedFrames || !dataDir) {
  console.error('usage: node web_test.mjs PAGE_DIR EXPECTED_FRAMES DATA_DIR [SCREENSHOT_DIR]');
  process.exit(2);
}
const WHEN = Date.UTC(2026, 11, 22, 15, 30, 0);  // 2026-12-22 15:30:00 UTC, the clock of the page
const REPORT_NAME = 'solis-celtic-cross-2026-12-22-153000.txt';
const QA_REPORT_NAME = 'solis-question-and-answer-2026-12-22-153000.txt';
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
                'key: ', 'key:p', 'snap', 'esc', 'key:c', 'snap', 'key:p', 'snap', 'key:q'];
execFileSync(expectedFrames, [dataDir, String(WHEN / 1000), path.join(work, 'want'), ...script]);
// The phone by touch: the opening screen, the mouse menu, the Celtic Cross box, card A, back to the
// layout, the menu box, the lookup box, then 1, 8 and Enter from the page's key row.
const CELTIC_BOX = [148, 43], CARD_A = [363, 233], MENU_BOX = [596, 11], LOOKUP_BOX = [580, 59];
const phoneScript = ['snap', 'key: ', 'snap', `click:${CELTIC_BOX}`, 'snap', `click:${CARD_A}`, 'snap',
                     `click:${CARD_A}`, 'snap', `click:${MENU_BOX}`, 'snap', `click:${LOOKUP_BOX}`, 'snap',
                     'key:1', 'key:8', 'enter', 'snap', 'key:q'];
execFileSync(expectedFrames, [dataDir, String(WHEN / 1000), path.join(work, 'phone'), ...phoneScript]);
const png = (name) => 'data:image/png;base64,' + fs.readFileSync(path.join(work, `${name}.png`)).toString('base64');
const frame = (n) => png(`want-${n}`);
// The download is the printed report with each printer line end ("\n\r") as a line feed.
const printedReport = fs.readFileSync(path.join(work, 'want-report-0.txt'));
const wantReport = Buffer.from(printedReport.toString('latin1').replace(/\n\r/g, '\n'), 'latin1');
const wantQaReport = Buffer.from(fs.readFileSync(path.join(work, 'want-report-1.txt')).toString('latin1')
  .replace(/\n\r/g, '\n'), 'latin1');

// In the page, before it runs: the clock fixed at when, and the print dialog counted.
function fixClock(when) {
  const RealDate = Date;
  class FixedDate extends RealDate {
    constructor(...a) { if (a.length === 0) super(when); else super(...a); }
    static now() { return when; }
  }
  window.Date = FixedDate;
  window.solisPrints = 0;
  window.print = () => { window.solisPrints += 1; };  // the dialog itself is the browser's
}

// ---------------------------------------------------------------- the page and the browser
server = await servePage(pageDir);
const { url, served, first } = server;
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
  await page.evaluateOnNewDocument(fixClock, WHEN);

  // Counts of pixels of one colour in a rectangle of the program's screen, read from the canvas.
  const countColour = (hex, x, y, w, h) => page.evaluate(countColourInPage,
    [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)), x, y, w, h);

  // Waits until the canvas equals expected frame n while the program waits for input (what the
  // headless machine's snapshot shows: the screen when the program next looks at input), with
  // the pointer shown or hidden as given.
  const reach = async (n, what, pointer, on = page, want = frame(n)) => {
    const start = Date.now();
    const [differing, waiting, cursor] = await on.evaluate(async (png, timeout, pointer, frameInPage) => {
      const img = new Image();
      img.src = png;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = 640; c.height = 480;
      const cx = c.getContext('2d');
      cx.drawImage(img, 0, 0);
      const want = cx.getImageData(0, 0, 640, 480).data;
      const screen = document.getElementById('screen');
      const frameOf = new Function(`return (${frameInPage})()`);
      const until = performance.now() + timeout;
      let diff = -1;
      while (screen && performance.now() < until) {
        const have = frameOf();
        diff = have ? 0 : 640 * 480;
        if (have)
          for (let i = 0; i < want.length; i += 4)
            if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2]) ++diff;
        if (diff === 0 && screen.dataset.waiting === 'input' && (pointer === null || screen.style.cursor === pointer)) break;
        await new Promise((r) => setTimeout(r, 20));
      }
      return [diff, screen.dataset.waiting, screen.style.cursor];
    }, want, STEP_TIMEOUT_MS, pointer, frameInPage.toString());
    if (differing === 0 && (waiting !== 'input' || (pointer !== null && cursor !== pointer)))
      fail(`${what}: the screen is right but the program is not waiting for input with the pointer ${pointer} ` +
           `(waiting "${waiting}", pointer "${cursor}")`);
    if (differing !== 0) {
      await on.screenshot({ path: `/tmp/solis-web-${n}-actual.png` });
      fail(`${what}: ${differing} pixels differ from the headless machine's screen (kept /tmp/solis-web-${n}-actual.png)`);
    }
    console.log(`${what}: identical to the headless machine's screen (${Date.now() - start} ms)`);
  };

  // The page's screen as the display shows it, device pixel for device pixel (a screenshot at
  // the page's ratio), against the headless frame scaled by nearest neighbour to the canvas's
  // store: the count of device pixels that differ, and where the canvas sits.
  const shownAgainstFrame = async (on, n) => {
    const shot = 'data:image/png;base64,' + await on.screenshot({ encoding: 'base64', captureBeyondViewport: false });
    return on.evaluate(async (shot, png) => {
      const load = async (src) => {
        const img = new Image();
        img.src = src;
        await img.decode();
        const c = document.createElement('canvas');
        c.width = img.naturalWidth; c.height = img.naturalHeight;
        const cx = c.getContext('2d');
        cx.drawImage(img, 0, 0);
        return cx.getImageData(0, 0, c.width, c.height);
      };
      const [s, w] = [await load(shot), await load(png)];
      const screen = document.getElementById('screen');
      const r = screen.getBoundingClientRect(), ratio = devicePixelRatio;
      const k = screen.width / 640;
      const x0 = Math.round(r.left * ratio), y0 = Math.round(r.top * ratio);
      const dw = Math.round(r.width * ratio), dh = Math.round(r.height * ratio);
      let diff = 0;
      const rows = new Set(), cols = new Set(), samples = [];
      for (let y = 0; y < dh; ++y)
        for (let x = 0; x < dw; ++x) {
          const a = ((y0 + y) * s.width + x0 + x) * 4, b = (Math.floor(y / k) * 640 + Math.floor(x / k)) * 4;
          if (s.data[a] !== w.data[b] || s.data[a + 1] !== w.data[b + 1] || s.data[a + 2] !== w.data[b + 2]) {
            ++diff;
            rows.add(y);
            cols.add(x);
            if (samples.length < 6) samples.push([x, y, [...s.data.slice(a, a + 3)], [...w.data.slice(b, b + 3)],
                                                  [...s.data.slice(a - 4, a - 1)], [...s.data.slice(a + 4, a + 7)]]);
          }
        }
      const few = (set) => [...set].sort((a, b) => a - b).slice(0, 12);
      return { diff, samples, rows: few(rows), cols: few(cols), rowCount: rows.size, colCount: cols.size, k, left: r.left, top: r.left === undefined ? 0 : r.top, right: innerWidth - r.right,
               bottom: innerHeight - r.bottom, width: r.width, height: r.height, device: dw === 640 * k && dh === 480 * k,
               shot: [s.width, s.height] };
    }, shot, frame(n));
  };

  const clickScreen = async (x, y) => {
    const box = await (await page.$('#screen')).boundingBox();
    await page.mouse.move(box.x + (x + 0.5) * box.width / 640, box.y + (y + 0.5) * box.height / 480);
    await page.mouse.down();
    await new Promise((r) => setTimeout(r, 60));
    await page.mouse.up();
  };

  // A fresh page in a browser context of its own, with the fixed clock.
  async function freshPage(viewport) {
    const context = await browser.createBrowserContext();
    const p = await context.newPage();
    p.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    p.on('console', (m) => { if (m.type() === 'error') problems.push(`console error: ${m.text()}`); });
    await p.emulateTimezone('UTC');
    await p.evaluateOnNewDocument(fixClock, WHEN);
    await p.setViewport(viewport);
    return p;
  }

  // Where the screen and the key row are on a page, in CSS pixels.
  const placing = (p) => p.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    const k = document.getElementById('keys');
    const kr = k.getBoundingClientRect();
    // Beside the screen, the key row is the right edge of the screen's room.
    const beside = getComputedStyle(k).display !== 'none' && kr.left >= r.right - 1 && kr.top < r.bottom;
    return { left: r.left, top: r.top, right: (beside ? kr.left : innerWidth) - r.right, bottom: innerHeight - r.bottom,
             width: r.width, beside,
             keys: getComputedStyle(k).display !== 'none' && getComputedStyle(k).visibility === 'visible',
             keysOverScreen: kr.width > 0 && !(kr.left >= r.right || kr.right <= r.left || kr.top >= r.bottom || kr.bottom <= r.top),
             scroll: document.documentElement.scrollHeight > innerHeight || document.documentElement.scrollWidth > innerWidth };
  });
  const fits = (what, at) => {
    if (at.left < 0 || at.top < 0 || at.right < 0 || at.bottom < 0 || at.keysOverScreen || at.scroll ||
        Math.abs(at.left - at.right) > 1)
      fail(`${what}: the screen is not centred inside the viewport clear of the keys: ${JSON.stringify(at)}`);
  };
  const tapScreen = async (p, [x, y]) => {
    const box = await (await p.$('#screen')).boundingBox();
    await p.touchscreen.tap(box.x + (x + 0.5) * box.width / 640, box.y + (y + 0.5) * box.height / 480);
  };
  const tapKey = async (p, key) => {
    const box = await (await p.$(`#keys button[data-key="${key}"]`)).boundingBox();
    await p.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  };

  // A phone: from the title to a revealed card and a lookup of card 18 by taps alone.
  async function phoneAndTablet() {
    const phone = await freshPage({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await phone.goto(url);
    await phone.waitForFunction(titleShownInPage, { polling: 10, timeout: 20000 });
    const shot = (n) => png(`phone-${n}`);
    await reach(0, 'phone: opening screen', null, phone, shot(0));
    fits('phone, opening screen', await placing(phone));
    await tapScreen(phone, [320, 240]);
    await reach(1, 'phone: a tap is a key: the main menu', null, phone, shot(1));
    const menu = await placing(phone);
    fits('phone, main menu', menu);
    if (menu.keys) fail('phone: the key row is out on the mouse menu, where every command is a tap');
    await tapScreen(phone, CELTIC_BOX);
    await reach(2, 'phone: a tap on the Celtic Cross box', null, phone, shot(2));
    await tapScreen(phone, CARD_A);
    await reach(3, 'phone: a tap on card A reveals it', null, phone, shot(3));
    if (screenshotDir) {
      await phone.screenshot({ path: path.join(screenshotDir, 'web-phone.png') });
      console.log(`screenshot: ${path.join(screenshotDir, 'web-phone.png')}`);
    }
    await tapScreen(phone, CARD_A);
    await reach(4, 'phone: a tap goes back to the layout', null, phone, shot(4));
    await tapScreen(phone, MENU_BOX);
    await reach(5, 'phone: the menu box', null, phone, shot(5));
    await tapScreen(phone, LOOKUP_BOX);
    await reach(6, 'phone: the lookup', null, phone, shot(6));
    const lookup = await placing(phone);
    fits('phone, lookup', lookup);
    if (!lookup.keys) fail(`phone: no key row for the lookup's number: ${JSON.stringify(lookup)}`);
    for (const k of ['1', '8', 'Enter']) await tapKey(phone, k);
    await reach(7, 'phone: 1, 8 and Enter from the key row show card 18', null, phone, shot(7));
    console.log(`phone: the screen ${lookup.width.toFixed(1)} CSS px wide at (${lookup.left}, ${lookup.top}), ` +
                'the key row below it for the lookup');
    // Turned on its side: still all on the screen, the key row beside it.
    await phone.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await phone.waitForFunction(() => innerWidth === 844, { timeout: STEP_TIMEOUT_MS });
    await new Promise((r) => setTimeout(r, 100));
    const side = await placing(phone);
    fits('phone on its side', side);
    console.log(`phone on its side: the screen ${side.width.toFixed(1)} CSS px wide at (${side.left}, ${side.top})`);
    // A key from a keyboard puts the key row away.
    await phone.keyboard.press('Shift');
    await phone.keyboard.press('Escape');
    await phone.waitForFunction(() => document.getElementById('screen').dataset.waiting === 'input', { timeout: STEP_TIMEOUT_MS });
    if ((await placing(phone)).keys || await phone.evaluate(() => document.body.classList.contains('touch')))
      fail('phone: the key row is still out after a key from a keyboard');
    console.log('phone: a key from a keyboard put the key row away');
    await phone.browserContext().close();

    // A tablet, landscape then portrait: the opening screen by a tap, the keyboard menus with the
    // key row, a spread from it.
    const tablet = await freshPage({ width: 1024, height: 768, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    await tablet.goto(url);
    await tablet.waitForFunction(titleShownInPage, { polling: 10, timeout: 20000 });
    await reach(0, 'tablet: opening screen', null, tablet);
    await tapScreen(tablet, [320, 240]);
    await reach(1, 'tablet: main menu after a tap', null, tablet);
    await tapScreen(tablet, [40, 28]);
    await reach(2, 'tablet: "W. Mouse" tapped: the keyboard menu', null, tablet);
    const land = await placing(tablet);
    fits('tablet', land);
    if (!land.keys) fail('tablet: no key row on the keyboard menu');
    await tapKey(tablet, 'b');
    await reach(3, 'tablet: B from the key row: the Celtic Cross', null, tablet);
    await tablet.setViewport({ width: 768, height: 1024, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    await tablet.waitForFunction(() => innerWidth === 768, { timeout: STEP_TIMEOUT_MS });
    await new Promise((r) => setTimeout(r, 100));
    const port = await placing(tablet);
    fits('tablet, portrait', port);
    await reach(3, 'tablet: turned upright, the same screen', null, tablet);
    console.log(`tablet: the screen ${land.width} CSS px wide at (${land.left}, ${land.top}) in landscape, ` +
                `${port.width} at (${port.left}, ${port.top}) upright, key row clear of it`);
    await tablet.browserContext().close();
  }

  // After one visit the page loads and runs with the network gone.
  async function offline() {
    const p = await freshPage({ width: 1024, height: 768, deviceScaleFactor: 1 });
    await p.goto(url);
    await p.waitForFunction(titleShownInPage, { polling: 10, timeout: 20000 });
    const kept = await p.evaluate(async (timeout) => {
      // A worker that cannot keep every file never becomes ready.
      const ready = await Promise.race([navigator.serviceWorker.ready.then(() => true),
                                        new Promise((r) => setTimeout(() => r(false), timeout))]);
      if (!ready) return [];
      for (let i = 0; i < 200 && !navigator.serviceWorker.controller; ++i) await new Promise((r) => setTimeout(r, 25));
      const names = await caches.keys();
      const cache = await caches.open(names.find((n) => n.startsWith('solis-tarot-')));
      return (await cache.keys()).map((r) => new URL(r.url).pathname);
    }, STEP_TIMEOUT_MS);
    if (!kept.includes('/index.wasm') || !kept.includes('/index.data')) fail(`the offline copy holds ${kept.join(', ') || 'nothing'}`);
    // What Chromium asks of a page before it offers to install it (manifest, icons, worker).
    const session = await p.createCDPSession();
    // (The test's own fresh context counts as incognito, which is no fault of the page.)
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    const missing = installabilityErrors.filter((e) => e.errorId !== 'in-incognito');
    if (missing.length) fail(`not installable: ${JSON.stringify(missing)}`);
    console.log(`installable: Chromium finds nothing missing in the page ` +
                `(${installabilityErrors.map((e) => e.errorId).join(', ') || 'nothing at all'} about the test's browser context)`);
    await p.setOfflineMode(true);
    server.offline = true;
    await p.reload();
    const at = await (await p.waitForFunction(titleShownInPage, { polling: 10, timeout: 20000 })).jsonValue();
    await reach(0, 'offline: the opening screen', 'none', p);
    await p.keyboard.press('Space');
    await reach(1, 'offline: the main menu', 'default', p);
    server.offline = false;
    // The browser may look for a newer worker (sw.js); nothing of the page itself may be asked for.
    const asked = server.askedOffline.filter((n) => n !== 'sw.js');
    if (asked.length) fail(`offline, the page still asked the network for ${asked.join(', ')}`);
    console.log(`offline: the title ${Math.round(at)} ms after the reload with the network gone, ` +
                `from ${kept.length} kept files; then the main menu` +
                (server.askedOffline.length ? ` (the browser asked for ${server.askedOffline.join(', ')} and got nothing)` : ''));
    await p.setOfflineMode(false);
    await p.browserContext().close();
  }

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
  const label = await page.$eval('#screen', (e) => e.getAttribute('aria-label') || '');
  const live = await page.$eval('#words', (e) => e.getAttribute('aria-live'));
  if (!label.startsWith('Solis Tarot') || live !== 'polite') fail(`the screen's label "${label}", the live region's "${live}"`);
  const icons = await page.evaluate(() => [...document.querySelectorAll('link[rel~=icon], link[rel=manifest]')]
    .map((l) => l.getAttribute('href')));
  for (const f of icons) {
    const got = await page.evaluate(async (f) => { const r = await fetch(f); return [r.status, (await r.arrayBuffer()).byteLength]; }, f);
    if (got[0] !== 200 || got[1] < 100) fail(`${f}: HTTP ${got[0]}, ${got[1]} bytes`);
  }
  const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
  if (manifest.name !== 'Solis Tarot' || !manifest.icons.some((i) => i.sizes === '512x512'))
    fail(`manifest: ${JSON.stringify(manifest)}`);
  console.log(`page: icons and manifest ${icons.join(', ')}; the screen labelled, the live region polite`);

  // The Print button before there is a report says so on the page.
  await page.click('#print');
  const before = await page.$eval('#status', (e) => e.textContent);
  if (!before.startsWith('Nothing to print') || (await page.evaluate(() => window.solisPrints)) !== 0)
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

  // The live region reads the revealed card: its name and its first interpretation line, as the
  // report prints them for position A (the report's second and later lines).
  const printedLines = printedReport.toString('latin1').split(/[\n\r]+/).map((l) => l.trim());
  const cardName = printedLines.find((l) => l.startsWith('Card Number ')).replace(/^Card Number \d+ - /, '');
  const positionLabel = 'THE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT:';
  const firstText = printedLines[printedLines.indexOf(positionLabel) + 1];
  const spoken = await page.$eval('#words', (e) => e.textContent);
  const squeeze = (t) => t.replace(/\s+/g, ' ').trim().toLowerCase();
  if (!squeeze(spoken).includes(squeeze(cardName)) || !squeeze(spoken).includes(squeeze(positionLabel)) ||
      !squeeze(spoken).includes(squeeze(firstText)))
    fail(`the live region after the reveal does not hold "${cardName}" and "${firstText}": ${JSON.stringify(spoken)}`);
  console.log(`live region: ${spoken.split('\n').length} lines, "${cardName}", the label and "${firstText}" among them`);

  // Crisp at every device pixel ratio: the screen on the display is the frame scaled by a whole
  // number of device pixels, centred, inside the viewport.
  for (const [ratio, w, h] of [[1, 1000, 760], [1.25, 1004, 760], [1.5, 1002, 760], [2, 1003, 760], [3, 1001, 760]]) {
    await page.setViewport({ width: w, height: h, deviceScaleFactor: ratio });
    // The largest whole number of device pixels per program pixel that fits above the bar.
    const largest = () => Math.floor(Math.min(innerWidth / 640, (innerHeight - document.getElementById('bar').offsetHeight) / 480) *
                                     devicePixelRatio + 1e-9);
    const want = await page.waitForFunction((ratio, largest) => {
      const k = new Function(`return (${largest})()`)();
      const c = document.getElementById('screen');
      return devicePixelRatio === ratio && c.width === 640 * k &&
             Math.abs(c.getBoundingClientRect().width * ratio - c.width) < 0.01 && k;
    }, { timeout: STEP_TIMEOUT_MS }, ratio, largest.toString()).then((h) => h.jsonValue(), () => 0);
    await new Promise((r) => setTimeout(r, 100));
    const got = await shownAgainstFrame(page, 4);
    const centred = Math.abs(got.left - got.right) <= 8 && got.left >= 0 && got.top >= 0 && got.bottom >= 0;
    if (got.diff !== 0 || !got.device || !centred || got.k !== want)
      fail(`device pixel ratio ${ratio}: ${JSON.stringify({ ...got, want })}`);
    console.log(`ratio ${ratio}: ${got.k} device pixels per program pixel, canvas at (${got.left}, ${got.top}) CSS px, ` +
                `${got.width} x ${got.height} CSS px, ${got.diff} of ${640 * 480 * got.k * got.k} device pixels differ`);
  }
  // A window the size of the program's screen: all of it on the page, at no negative offset.
  await page.setViewport({ width: 640, height: 480, deviceScaleFactor: 1 });
  await page.waitForFunction(() => innerWidth === 640, { timeout: STEP_TIMEOUT_MS });
  await new Promise((r) => setTimeout(r, 100));
  const small = await page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    const bar = document.getElementById('bar').getBoundingClientRect();
    return { left: r.left, top: r.top, right: innerWidth - r.right, bottom: bar.top - r.bottom,
             scroll: document.documentElement.scrollHeight > innerHeight || document.documentElement.scrollWidth > innerWidth };
  });
  if (small.left < 0 || small.top < 0 || small.right < 0 || small.bottom < 0 || small.scroll)
    fail(`a 640 x 480 viewport: ${JSON.stringify(small)}`);
  console.log(`640 x 480 viewport: the screen at (${small.left}, ${small.top}), ${small.right} px spare at the right, ` +
              `${small.bottom} px above the bar, no scroll bar`);
  await page.setViewport({ width: 1400, height: 1040, deviceScaleFactor: 1 });
  await page.waitForFunction(() => document.getElementById('screen').width === 1280, { timeout: STEP_TIMEOUT_MS });
  if (screenshotDir) {
    await page.screenshot({ path: path.join(screenshotDir, 'web-page.png') });
    console.log(`screenshot: ${path.join(screenshotDir, 'web-page.png')}`);
  }

  // 4. P: the report as a download named after the spread and the time, bytes as on the desktop.
  await page.keyboard.press('Space');
  await page.keyboard.press('p');
  await reach(5, 'back on the reading screen after P', 'none');
  const file = path.join(downloads, REPORT_NAME);
  for (let i = 0; i < 200 && !fs.existsSync(file); ++i) await new Promise((r) => setTimeout(r, 25));
  const got = fs.existsSync(file) ? fs.readFileSync(file) : null;
  if (!got) fail(`no download named ${REPORT_NAME}; the folder has: ${fs.readdirSync(downloads).join(', ') || 'nothing'}`);
  if (!got.equals(wantReport)) fail(`the downloaded report (${got.length} bytes) differs from the desktop's with LF line ends (${wantReport.length} bytes)`);
  if (got.includes(13)) fail('the downloaded report has carriage returns');
  console.log(`download: ${REPORT_NAME}, ${got.length} bytes, the desktop's ${printedReport.length}-byte report with LF line ends`);

  // 5. The Print button prints that report, monospaced, without the screen.
  await page.click('#print');
  const prints = await page.evaluate(() => window.solisPrints);
  const shown = await page.$eval('#report', (e) => e.textContent);
  const wantText = wantReport.toString('latin1');
  if (prints !== 1) fail(`Print called the print dialog ${prints} times`);
  if (shown !== wantText) fail('the print layout does not hold the report text');
  await page.emulateMediaType('print');
  const printed = await page.evaluate(() => ({
    report: getComputedStyle(document.getElementById('report')).display,
    font: getComputedStyle(document.getElementById('report')).fontFamily,
    screen: getComputedStyle(document.getElementById('stage')).display,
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

  // The held report is the reading's: the button and the status name it; Esc and a new spread
  // (Question and Answer) let it go, and P there holds the new one.
  const heldState = () => page.evaluate(() => [document.getElementById('print').textContent,
                                               document.getElementById('status').textContent]);
  const [button1, status1] = await heldState();
  if (button1 !== 'Print Celtic Cross' || !status1.includes('Celtic Cross (22-card deck)') || !status1.includes(REPORT_NAME))
    fail(`held Celtic Cross: button "${button1}", status "${status1}"`);
  await page.keyboard.press('Escape');
  await page.keyboard.press('c');
  await reach(6, 'Question and Answer layout', 'none');
  const [button2, status2] = await heldState();
  await page.click('#print');
  const [, status3] = await heldState();
  const printsAfter = await page.evaluate(() => window.solisPrints);
  if (button2 !== 'Print' || status2 !== '' || !status3.startsWith('Nothing to print') || printsAfter !== 1)
    fail(`after a new spread: button "${button2}", status "${status2}", then "${status3}", ${printsAfter} prints`);
  console.log(`new spread: button "${button2}", status empty, Print says "${status3}"`);
  await page.keyboard.press('p');
  await reach(7, 'Question and Answer after P', 'none');
  const qaFile = path.join(downloads, QA_REPORT_NAME);
  for (let i = 0; i < 200 && !fs.existsSync(qaFile); ++i) await new Promise((r) => setTimeout(r, 25));
  const qa = fs.existsSync(qaFile) ? fs.readFileSync(qaFile) : Buffer.alloc(0);
  const [button4, status4] = await heldState();
  const shownQa = await page.$eval('#report', (e) => e.textContent);
  if (!qa.equals(wantQaReport) || button4 !== 'Print Question and Answer' || !status4.includes(QA_REPORT_NAME) ||
      shownQa !== wantQaReport.toString('latin1'))
    fail(`the Question and Answer report: ${qa.length} bytes (want ${wantQaReport.length}), button "${button4}", status "${status4}"`);
  console.log(`Question and Answer: ${QA_REPORT_NAME}, ${qa.length} bytes as the desktop's; button "${button4}"`);

  // The keyboard reaches the Print button without taking Tab from the program: Ctrl+P prints the
  // held report, and Tab with the screen focused is the program's (the focus stays).
  await page.focus('#screen');
  await page.keyboard.down('Control');
  await page.keyboard.press('p');
  await page.keyboard.up('Control');
  await page.keyboard.press('Tab');
  const [printsCtrl, focused] = await page.evaluate(() => [window.solisPrints, document.activeElement.id]);
  if (printsCtrl !== 2 || focused !== 'screen') fail(`Ctrl+P: ${printsCtrl} prints in all, focus on "${focused}" after Tab`);
  // With the focus on the button, Enter presses it and the keys are not the program's.
  await page.focus('#print');
  await page.keyboard.press('Enter');
  const [printsEnter, focusedAfter] = await page.evaluate(() => [window.solisPrints, document.activeElement.id]);
  if (printsEnter !== 3 || focusedAfter !== 'screen') fail(`Enter on the button: ${printsEnter} prints, focus "${focusedAfter}"`);
  await reach(7, 'the program after the page kept Ctrl+P, Tab and Enter', 'none');
  console.log('keyboard: Ctrl+P printed, Tab stayed with the program, Enter on the focused button printed');

  // Esc back to the menu keeps the report (it is still the last reading); the other deck's menu
  // lets it go.
  await page.keyboard.press('Escape');
  await waitingForInput();
  await new Promise((r) => setTimeout(r, 100));
  const [button5] = await heldState();
  await page.keyboard.press('x');
  const dropped = await page.waitForFunction(() => document.getElementById('print').textContent === 'Print',
                                             { timeout: STEP_TIMEOUT_MS }).then(() => true, () => false);
  const [button6, status6] = await heldState();
  if (button5 !== 'Print Question and Answer' || !dropped || status6 !== '')
    fail(`Esc then the other deck: button "${button5}", then "${button6}", status "${status6}"`);
  console.log(`deck switch: the report held after Esc ("${button5}"), let go on the full deck's menu ("${button6}")`);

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
  const endedScroll = await page.evaluate(() => document.documentElement.scrollHeight > innerHeight ||
                                                document.documentElement.scrollWidth > innerWidth);
  if (endedScroll) fail('the ended page has a scroll bar');
  console.log(`quit: "${ENDED}", no scroll bar`);
  const e0 = await busy();
  await new Promise((r) => setTimeout(r, 1000));
  const ended = (await busy()) - e0;
  console.log(`ended: the main thread was busy ${(ended * 1000).toFixed(1)} ms in 1000 ms with the program gone ` +
              '(what the measuring itself costs)');

  if (problems.length) fail(problems.join('; '));

  const weight = ['index.html', 'index.js', 'index.wasm', 'index.data'].map((f) => `${f} ${first[f] || 0} (${server.encodings[f]})`);
  console.log(`page weight, as sent for the first load: ${weight.join(', ')}`);
  await page.close();

  await phoneAndTablet();
  await offline();

  // 8. A page whose data or program does not load says so instead of loading forever.
  // And the page opened as a file, where the browser loads none of its parts.
  const asFile = 'file://' + path.resolve(pageDir, 'index.html');
  for (const [file, start] of [['index.data', 'Solis Tarot cannot start: '], ['index.wasm', 'Solis Tarot stopped: '],
                               [asFile, 'Solis Tarot cannot start from a file: ']]) {
    server.withheld = file;
    const brokenContext = await browser.createBrowserContext();  // no offline copy from before
    const broken = await brokenContext.newPage();
    await broken.goto(file === asFile ? asFile : url);
    const text = await broken.waitForFunction((s) => document.body.innerText.startsWith(s) && document.body.innerText,
                                              { timeout: STEP_TIMEOUT_MS }, start)
      .then((h) => h.jsonValue())
      .catch(async () => fail(`without ${file} the page shows: ${JSON.stringify(await broken.evaluate(() => document.body.innerText))}`));
    console.log(`${file === asFile ? "opened as a file" : "without " + file}: "${text.trim()}"`);
    await brokenContext.close();
  }
  server.withheld = '';

  // With JavaScript off the page says that it needs it, instead of loading forever.
  const noScript = await browser.createBrowserContext();
  const plain = await noScript.newPage();
  await plain.setJavaScriptEnabled(false);
  await plain.goto(url);
  const withoutJs = (await plain.evaluate(() => document.body.innerText)).trim();
  if (!/needs JavaScript/.test(withoutJs) || /Loading/.test(withoutJs)) fail(`without JavaScript the page shows: ${JSON.stringify(withoutJs)}`);
  console.log(`without JavaScript: "${withoutJs}"`);
  await noScript.close();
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
