// Measures the web page in headless chromium: what a phone downloads
// (gzipped), the time from opening the page to its first drawn frame, the
// time a frame takes at 540 x 960 (the game's step plus drawing, with the
// GPU waited for) while stage 1 plays, and the pacing of its pictures: the
// share of the browser's frame callbacks (display refreshes) that get a new
// picture, and how even the field's motion is from refresh to refresh (the
// spread of the moment shown, in steps, from one refresh to the next, over
// its mean; the field scrolls the same distance every step). Prints one
// JSON object.
//
//   node bench/web/page-bench.mjs [build-web/page]
// Figures only, no pass or fail: the budget is 1 MB and 25 ms a frame.

import { readFileSync, readdirSync, statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { launchBrowser, phonePage, servePage, waitForGame } from '../../tests/web/pageServer.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const pageDir = process.argv[2] ?? join(root, 'build-web', 'page');
const starts = 5;
const measuredFrames = 400;

function downloadSizes() {
  const files = {};
  for (const name of readdirSync(pageDir)) {
    const path = join(pageDir, name);
    if (!statSync(path).isFile()) continue;
    const bytes = readFileSync(path);
    files[name] = { bytes: bytes.length, gzipped: gzipSync(bytes, { level: 9 }).length };
  }
  const total = Object.values(files).reduce((sum, file) => sum + file.gzipped, 0);
  return { totalGzippedBytes: total, files };
}

function quantile(values, q) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

const round = (value) => Math.round(value * 100) / 100;

async function startUp(browser, url) {
  const times = [];
  for (let run = 0; run < starts; run += 1) {
    const { context, page } = await phonePage(browser);
    await page.goto(url);
    await waitForGame(page);
    times.push(await page.evaluate(() => window.gapwing.firstFrameMs));
    await context.close();
  }
  return { medianMs: round(quantile(times, 0.5)), runsMs: times.map(round) };
}

async function frameTimes(browser, url) {
  const { context, page } = await phonePage(browser, { width: 540, height: 960 });
  await page.goto(`${url}?scene=Stage1&seed=1&timing=gpu`);
  await waitForGame(page);
  await page.waitForFunction(() => window.gapwing.frames > 60);  // past the first draws of each mesh
  const startFrames = await page.evaluate(() => window.gapwing.frames);
  const startTime = await page.evaluate(() => performance.now());
  await page.waitForFunction((until) => window.gapwing.frames >= until, startFrames + measuredFrames, { timeout: 120000 });
  const result = await page.evaluate(() => ({
    now: performance.now(), frames: window.gapwing.frames, step: window.gapwing.stepMs, draw: window.gapwing.drawMs,
  }));
  await context.close();
  const frame = result.step.map((step, index) => step + result.draw[index]);
  return {
    viewport: '540x960',
    medianMs: round(quantile(frame, 0.5)),
    p95Ms: round(quantile(frame, 0.95)),
    maxMs: round(Math.max(...frame)),
    stepMedianMs: round(quantile(result.step, 0.5)),
    drawMedianMs: round(quantile(result.draw, 0.5)),
    stepsPerSecond: round(((result.frames - startFrames) * 1000) / (result.now - startTime)),
  };
}

const pacedSeconds = 3;

function spreadOverMean(values) {
  const mean = values.reduce((sum, value) => sum + value, 0) / values.length;
  const variance = values.reduce((sum, value) => sum + (value - mean) ** 2, 0) / values.length;
  return mean > 0 ? Math.sqrt(variance) / mean : 0;
}

// Counts the page's frame callbacks itself and, at each, the pictures the
// game drew and the moment the last one showed. A page that draws only when
// it steps (no `refreshes` record) shows its step count. The browser paces
// its callbacks as at a 60 Hz display, so each callback is a refresh.
async function pacing(url) {
  const browser = await launchBrowser({ displayPaced: true });
  try {
    return await pacingIn(browser, url);
  } finally {
    await browser.close();
  }
}

async function pacingIn(browser, url) {
  const { context, page } = await phonePage(browser, { width: 540, height: 960 });
  await page.goto(`${url}?scene=Stage1&seed=1`);
  await waitForGame(page);
  await page.waitForFunction(() => window.gapwing.frames > 60);
  const samples = await page.evaluate((seconds) => new Promise((resolve) => {
    const game = window.gapwing;
    const taken = [];
    const started = performance.now();
    const sample = (now) => {
      const refreshes = game.refreshes;
      taken.push({
        now,
        pictures: refreshes ? refreshes.drawn : game.frames,
        moment: refreshes ? refreshes.shownFrames[refreshes.shownFrames.length - 1] : game.frames,
      });
      if (now - started < seconds * 1000) requestAnimationFrame(sample);
      else resolve(taken);
    };
    requestAnimationFrame(sample);
  }), pacedSeconds);
  await context.close();
  let newPictures = 0;
  const moves = [];
  for (let index = 1; index < samples.length; index += 1) {
    const move = samples[index].moment - samples[index - 1].moment;
    if (samples[index].pictures > samples[index - 1].pictures && move !== 0) newPictures += 1;
    moves.push(move);
  }
  const refreshes = samples.length - 1;
  const seconds = (samples[samples.length - 1].now - samples[0].now) / 1000;
  return {
    refreshes,
    refreshesPerSecond: round(refreshes / seconds),
    newPictureShare: round(newPictures / refreshes),
    moveSpreadOverMean: Math.round(spreadOverMean(moves) * 1000) / 1000,
  };
}

const server = await servePage(pageDir);
const browser = await launchBrowser();
try {
  const report = {
    download: downloadSizes(),
    startUpToFirstFrame: await startUp(browser, server.url),
    frameTime: await frameTimes(browser, server.url),
    pacing: await pacing(server.url),
  };
  console.log(JSON.stringify(report, null, 2));
} finally {
  await browser.close();
  await server.close();
}
