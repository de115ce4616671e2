// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the browser test and the page benchmark: a static server for the page on loopback,
// and Debian's Chromium started headless with a fresh profile (never a downloaded browser).

import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const CHROMIUM = process.env.SOLIS_CHROMIUM || '/usr/bin/chromium';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
                '.png': 'image/png', '.svg': 'image/svg+xml' };

// Serves the files of dir (no subfolders) on 127.0.0.1 at a free port, the .br or .gz copy beside
// a file where the browser takes it, as scripts/web does. served counts the bytes sent per file
// (as sent, compressed or not); a file named in withheld answers 404, to see the page cope without
// it; while offline is set every request is cut off unanswered and its name kept in askedOffline.
export async function servePage(dir) {
  const page = { served: {}, first: {}, withheld: '', encodings: {}, offline: false, askedOffline: [] };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    if (page.offline) {
      page.askedOffline.push(name);
      req.socket.destroy();
      return;
    }
    const file = path.join(dir, name);
    if (req.method !== 'GET' || path.dirname(path.resolve(file)) !== path.resolve(dir) ||
        !fs.existsSync(file) || name === page.withheld) {
      res.writeHead(404).end();
      return;
    }
    const accepted = String(req.headers['accept-encoding'] || '').split(',').map((e) => e.split(';')[0].trim());
    let sent = file, encoding = null;
    for (const [enc, ext] of [['br', '.br'], ['gzip', '.gz']]) {
      if (accepted.includes(enc) && fs.existsSync(file + ext)) { sent = file + ext; encoding = enc; break; }
    }
    const body = fs.readFileSync(sent);
    page.served[name] = (page.served[name] || 0) + body.length;
    if (!(name in page.first)) page.first[name] = body.length;  // the offline worker fetches them again
    page.encodings[name] = encoding || 'identity';
    const headers = { 'Content-Type': types[path.extname(name)] || 'application/octet-stream',
                      'Cache-Control': 'no-store', 'Vary': 'Accept-Encoding' };
    if (encoding) headers['Content-Encoding'] = encoding;
    res.writeHead(200, headers);
    res.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  page.url = `http://127.0.0.1:${server.address().port}/`;
  page.close = () => new Promise((resolve) => { server.closeAllConnections?.(); server.close(resolve); });
  return page;
}

// Starts Chromium headless with only the flags given here and a fresh profile in profileDir.
// Throws when it cannot start.
export function startChromium(profileDir) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                `--user-data-dir=${profileDir}`, '--window-size=1400,1100'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // root has no sandbox
  return puppeteer.launch({ executablePath: CHROMIUM, ignoreDefaultArgs: true, args,
                            defaultViewport: { width: 1400, height: 1040 } });
}

// Says loudly that the browser could not start, and why.
export function sayChromiumMissing(error, what) {
  console.error('#'.repeat(78));
  console.error(`# SKIPPED: Chromium (${CHROMIUM}) cannot start, so ${what}.`);
  console.error(`# ${String(error.message || error).split('\n')[0]}`);
  console.error('#'.repeat(78));
}

// In the page: the program's frame (640 x 480) as the page keeps it before scaling.
export function frameInPage() {
  const f = window.Module && Module.solisFrame;
  return f ? f.getContext('2d').getImageData(0, 0, 640, 480).data : null;
}

// In the page: the count of pixels of colour rgb in a rectangle of the program's screen.
export function countColourInPage(rgb, x, y, w, h) {
  const d = Module.solisFrame.getContext('2d').getImageData(x, y, w, h).data;
  let n = 0;
  for (let i = 0; i < d.length; i += 4) if (d[i] === rgb[0] && d[i + 1] === rgb[1] && d[i + 2] === rgb[2]) ++n;
  return n;
}

// In the page: the time since navigation once the title screen shows its orange heading and its
// light grey notices where the desktop shows them, else false.
export function titleShownInPage() {
  const f = document.getElementById('screen') && window.Module && Module.solisFrame;
  if (!f) return false;
  const count = (rgb, x, y, w, h) => {
    const d = f.getContext('2d').getImageData(x, y, w, h).data;
    let n = 0;
    for (let i = 0; i < d.length; i += 4) if (d[i] === rgb[0] && d[i + 1] === rgb[1] && d[i + 2] === rgb[2]) ++n;
    return n;
  };
  return count([0xFF, 0xAA, 0x55], 165, 15, 460, 70) > 200 && count([0xAA, 0xAA, 0xAA], 70, 428, 500, 42) > 200
    ? performance.now() : false;
}
