// Serves a built page folder on 127.0.0.1 for the browser tests and the
// benchmark, and starts Debian's chromium through playwright-core.

import http from 'node:http';
import { readFile } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { extname, join, normalize, sep } from 'node:path';
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

/// Serves `folder`; resolves to { url, close(), requests } once listening.
export async function servePage(folder) {
  const requests = [];
  const root = normalize(folder);
  const server = http.createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://page').pathname);
    requests.push(path);
    const file = normalize(join(root, path === '/' ? 'index.html' : path));
    if (!file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

/// Chromium from PATH (or GAPWING_CHROMIUM), headless, WebGL2 on SwiftShader.
export function findChromium() {
  if (process.env.GAPWING_CHROMIUM) return process.env.GAPWING_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no chromium on PATH: run tools/install-deps.sh browser, or set GAPWING_CHROMIUM');
}

const browserArgs = [
  '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--no-first-run', '--disable-quic', '--autoplay-policy=user-gesture-required',
];
// Headless chromium otherwise holds frame callbacks to about 20 a second on
// the software renderer, below the game's 40.
const unpacedArgs = ['--disable-frame-rate-limit', '--disable-gpu-vsync'];

/// `displayPaced`: frame callbacks come at chromium's own 60 Hz, as a
/// display's refreshes do (for measuring pacing; slow on a loaded machine).
export async function launchBrowser({ displayPaced = false } = {}) {
  const executablePath = findChromium();
  if (!existsSync(executablePath)) throw new Error(`no browser at ${executablePath}`);
  return chromium.launch({ executablePath, args: displayPaced ? browserArgs : [...browserArgs, ...unpacedArgs] });
}

/// A phone's browser with a profile of its own in `profileDir` (not a
/// private window, which a web app cannot be installed from), one page.
export async function launchPhoneProfile(profileDir, { width = 540, height = 960 } = {}) {
  const executablePath = findChromium();
  const context = await chromium.launchPersistentContext(profileDir, {
    executablePath, args: [...browserArgs, ...unpacedArgs], viewport: { width, height }, deviceScaleFactor: 1, hasTouch: true, isMobile: true,
  });
  const page = context.pages()[0] ?? await context.newPage();
  return { context, page, problems: watchProblems(page) };
}

function watchProblems(page) {
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  return problems;
}

/// A phone-sized page: portrait, touch, a small screen.
export async function phonePage(browser, { width = 540, height = 960 } = {}) {
  const context = await browser.newContext({
    viewport: { width, height }, deviceScaleFactor: 1, hasTouch: true, isMobile: true,
  });
  const page = await context.newPage();
  return { context, page, problems: watchProblems(page) };
}

export async function waitForGame(page, timeout = 60000) {
  await page.waitForFunction(() => window.gapwing && window.gapwing.ready, null, { timeout });
}
