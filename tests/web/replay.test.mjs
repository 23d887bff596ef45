// Replays on the page: a run played on the page is kept in the browser's
// storage and the native simulator plays it to the same summary; a replay
// the native simulator recorded, opened on the page from a file, plays to
// the same end; a bad file or name is one line; a full storage is one line
// and loses nothing already stored.
//
//   GAPWING_NATIVE=build/gapwing GAPWING_PAGE=build-web/page node --test tests/web/replay.test.mjs

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { launchBrowser, phonePage, servePage, waitForGame } from './pageServer.mjs';
import { overlaps, tap, touch, waitForScene, waitFrames } from './gamePage.mjs';

const run = promisify(execFile);
const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const pageDir = process.env.GAPWING_PAGE ?? join(root, 'build-web', 'page');
const native = process.env.GAPWING_NATIVE ?? join(root, 'build', 'gapwing');
const shots = process.env.GAPWING_SHOTS ?? join(root, 'build-web', 'screenshots');
const dataArgs = ['--scenes', join(root, 'data', 'scenes'), '--templates', join(root, 'data', 'templates')];

let server;
let browser;
let scratch;

before(async () => {
  assert.ok(existsSync(join(pageDir, 'index.html')), `no page in ${pageDir}: run make web`);
  assert.ok(existsSync(native), `no native build at ${native}`);
  mkdirSync(shots, { recursive: true });
  scratch = mkdtempSync(join(tmpdir(), `gapwing-page-replay-${process.pid}-`));
  server = await servePage(pageDir);
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

// Waits out the title's interstitial's countdown and closes it.
async function closeTitleAdvertisement(page) {
  await page.waitForFunction(() => window.gapwing.houseAdPanel('close') !== null, null, { timeout: 20000 });
  await waitFrames(page, 3 * 40 + 5);
  const close = await page.evaluate(() => window.gapwing.houseAdPanel('close'));
  await page.touchscreen.tap(close[0], close[1]);
  await waitFrames(page, 2);
}

// The summary `gapwing sim` prints for these arguments, parsed.
async function simSummary(args) {
  const { stdout } = await run(native, ['sim', ...dataArgs, ...args], { maxBuffer: 64 * 1024 * 1024 });
  const lines = stdout.trimEnd().split('\n');
  return JSON.parse(lines[lines.length - 1]).summary;
}

// What the page can tell of a run, next to the same keys of a summary.
const accountKeys = ['frames', 'scene', 'quit', 'seed', 'loads', 'log', 'settings', 'ads'];
function sameRun(summary, account, what) {
  for (const key of accountKeys) {
    assert.deepEqual(account[key], summary[key], `${what}: "${key}" differs`);
  }
}

test('a run played on the page is kept, and the native simulator plays it to the same summary', async () => {
  const { context, page, problems } = await phonePage(browser, { width: 390, height: 844 });
  await page.goto(`${server.url}?seed=5`);
  await waitForGame(page);
  await waitForScene(page, 'Intro');
  // The title's advertisement is part of the run: the player closes it.
  await closeTitleAdvertisement(page);
  await tap(page, 'BUTTON_PLAY');
  await waitForScene(page, 'Level');
  await tap(page, 'BUTTON_STAGE_1');
  await waitForScene(page, 'Stage1');
  await waitFrames(page, 50);
  const session = await context.newCDPSession(page);
  for (let hold = 0; hold < 3; ++hold) {
    await touch(session, 'touchStart', 200, 600 + 20 * hold);
    await waitFrames(page, 12);
    await touch(session, 'touchEnd', 200, 600);
    await waitFrames(page, 9);
  }
  // The replay and the run's account in one turn of the page: no step between.
  const taken = await page.evaluate(() => {
    window.gapwing.replays.keep();
    return { text: window.gapwing.replays.text('last'), account: window.gapwing.runAccount() };
  });
  assert.ok(taken.text && taken.text.startsWith('gapwing-replay 1\n'), `no replay kept: ${taken.text}`);
  assert.ok(taken.account.loads.some((load) => load.scene === 'Stage1'), JSON.stringify(taken.account.loads));
  assert.ok(taken.account.ads.some((call) => call.call === 'show'), JSON.stringify(taken.account.ads));
  assert.ok(taken.account.log.length > 0, 'the run logged nothing');
  const file = join(scratch, 'page.replay');
  writeFileSync(file, taken.text);
  sameRun(await simSummary(['--replay', file]), taken.account, 'the page run played natively');

  // A reload ends the run: it stays on the shelf and the next one counts on.
  await page.reload();
  await waitForGame(page);
  await waitFrames(page, 20);
  await page.evaluate(() => window.gapwing.replays.keep());
  const kept = await page.evaluate(() => ({
    names: window.gapwing.replays.names(), first: window.gapwing.replays.text('run-1'),
  }));
  assert.deepEqual(kept.names, ['last', 'best-Stage1', 'run-2', 'run-1']);
  const firstFrames = Number(/\nframes (\d+)\n/.exec(kept.first)[1]);
  const takenFrames = Number(/\nframes (\d+)\n/.exec(taken.text)[1]);
  assert.ok(firstFrames >= takenFrames, `the first run kept ${firstFrames} frames, fewer than the ${takenFrames} taken`);

  // The title offers the stage's best run (once its advertisement is
  // closed); a tap on it watches it.
  await closeTitleAdvertisement(page);
  await page.waitForFunction(() => window.gapwing.watchEntryPanel(0) !== null, null, { timeout: 20000 });
  const entry = await page.evaluate(() => window.gapwing.watchEntryPanel(0));
  await Promise.all([page.waitForURL(/replay=best-Stage1/), page.touchscreen.tap(entry[0], entry[1])]);
  await waitForGame(page);
  await page.waitForFunction(() => window.gapwing.playback && window.gapwing.playback.frame > 0, null, { timeout: 20000 });
  assert.equal(await page.evaluate(() => window.gapwing.playback.frames), firstFrames);
  assert.deepEqual(problems, []);
  await context.close();
});

test('a replay the native simulator recorded, opened from a file on the page, plays to the same end', async () => {
  const file = join(scratch, 'native.replay');
  const summary = await simSummary(['--scene', 'Intro', '--seed', '9', '--frames', '900', '--autopilot', '--record', file]);
  assert.ok(summary.loads.some((load) => /^Stage/.test(load.scene)), JSON.stringify(summary.loads));

  const { context, page, problems } = await phonePage(browser, { width: 390, height: 844 });
  await page.goto(`${server.url}?seed=1&ads=off`);
  await waitForGame(page);
  await waitForScene(page, 'Intro');
  await page.click('#replays');
  assert.equal(await page.isVisible('#replay-panel'), true);
  await Promise.all([page.waitForURL(/replay=opened/), page.setInputFiles('#replay-file', file)]);
  await waitForGame(page);
  assert.equal(await page.isVisible('#playback'), true);
  // A while at the recorded pace, then paused for the picture, then fast to the end.
  await page.waitForFunction(() => window.gapwing.playback && window.gapwing.playback.frame >= 300, null, { timeout: 60000 });
  await page.keyboard.press('Space');
  await page.waitForFunction(() => window.gapwing.playback.paused);
  const pausedAt = await page.evaluate(() => window.gapwing.playback.frame);
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => window.gapwing.playback.frame), pausedAt, 'a paused replay stepped');
  await page.screenshot({ path: join(shots, 'replay-playback-390x844.png'), timeout: 120000 });
  await page.click('#playback [data-control="pause"]');
  await page.click('#playback [data-control="4"]');
  await page.waitForFunction(() => window.gapwing.playback.over, null, { timeout: 60000 });
  sameRun(summary, await page.evaluate(() => window.gapwing.runAccount()), 'the native run played on the page');

  // The way back opens the game again, with the player's own settings.
  await Promise.all([page.waitForURL((url) => !url.search.includes('replay')), page.keyboard.press('Escape')]);
  await waitForGame(page);
  assert.equal(await page.isVisible('#playback'), false);
  assert.deepEqual(problems, []);
  await context.close();
});

test('the title\'s replays button covers none of its text at any phone size, and shows on the title only', async () => {
  const { context, page, problems } = await phonePage(browser, { width: 390, height: 844 });
  await page.goto(`${server.url}?seed=1&ads=off`);
  await waitForGame(page);
  await waitForScene(page, 'Intro');
  for (const [width, height] of [[320, 568], [360, 640], [390, 844], [412, 915], [844, 390]]) {
    await page.setViewportSize({ width, height });
    await waitFrames(page, 3);
    const [texts, box] = await page.evaluate(() => {
      const rect = document.getElementById('replays').getBoundingClientRect();
      return [window.gapwing.textRects(), [rect.x, rect.y, rect.width, rect.height]];
    });
    assert.ok(await page.isVisible('#replays'), `${width}x${height}: no replays button`);
    const covered = texts.filter((text) => overlaps(text.rect, box)).map((text) => text.name);
    assert.deepEqual(covered, [], `${width}x${height}: under the replays button ${box}`);
  }
  await page.setViewportSize({ width: 390, height: 844 });
  await page.click('#replays');
  await page.screenshot({ path: join(shots, 'replays-panel-390x844.png'), timeout: 120000 });
  await page.click('#replay-close');
  await tap(page, 'BUTTON_PLAY');
  await waitForScene(page, 'Level');
  assert.equal(await page.isVisible('#replays'), false, 'the replays button shows off the title');
  assert.deepEqual(problems, []);
  await context.close();
});

test('a bad replay file or name is one line on the page, and the game goes on', async () => {
  const good = readFileSync(join(scratch, 'native.replay'), 'utf8');
  const cases = [
    { name: 'cut.replay', text: good.slice(0, good.length - 30), says: /cut short|end line/ },
    { name: 'other.replay', text: good.replace(/^game \S+/m, 'game 0.1'), says: /made by Gapwing 0\.1/ },
    { name: 'text.txt', text: 'hello\n', says: /is not a Gapwing replay/ },
    { name: 'huge.replay', text: good + 'x'.repeat(17 * 1024 * 1024), says: /more than a replay can be \(16777216 bytes\)/ },
  ];
  const { context, page, problems } = await phonePage(browser, { width: 390, height: 844 });
  await page.goto(`${server.url}?seed=1&ads=off`);
  await waitForGame(page);
  await waitForScene(page, 'Intro');
  await page.click('#replays');
  for (const { name, text, says } of cases) {
    await page.setInputFiles('#replay-file', { name, mimeType: 'text/plain', buffer: Buffer.from(text) });
    await page.waitForFunction(() => document.getElementById('replay-problem').textContent !== '');
    const line = await page.textContent('#replay-problem');
    assert.match(line, says, name);
    assert.ok(!line.includes('\n'), `${name}: more than one line: ${line}`);
    await page.evaluate(() => { document.getElementById('replay-problem').textContent = ''; });
  }
  await waitFrames(page, 5);
  assert.ok(!page.url().includes('replay='), page.url());
  assert.ok(!(await page.evaluate(() => window.gapwing.replays.names())).includes('opened'));

  // A name that is no kept replay, or that tries to leave the folder.
  for (const name of ['run-999', '..%2Fsettings']) {
    await page.goto(`${server.url}?replay=${name}`);
    await page.waitForFunction(() => !document.getElementById('notice').hidden);
    assert.match(await page.textContent('#notice'), /This replay cannot be played: .+Back to the game/);
  }
  await Promise.all([page.waitForURL((url) => !url.search.includes('replay')), page.click('#notice button')]);
  await waitForGame(page);
  assert.deepEqual(problems, []);
  await context.close();
});

test('a full storage is one line, and what was stored stays', async () => {
  const { context, page, problems } = await phonePage(browser, { width: 390, height: 844 });
  const warnings = [];
  page.on('console', (message) => { if (message.type() === 'warning') warnings.push(message.text()); });
  await page.goto(`${server.url}?seed=2&ads=off`);
  await waitForGame(page);
  await waitFrames(page, 10);
  await page.evaluate(() => new Promise((resolve) => window.gapwing.replays.keep(resolve)));
  const stored = async () => page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/persistent');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const request = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      request.onsuccess = () => { resolve(request.result.map(String).sort()); open.result.close(); };
    };
  }));
  const before = await stored();
  assert.ok(before.includes('/persistent/replays/run-1.replay'), JSON.stringify(before));

  // From now on the browser refuses every write as over its quota.
  await page.evaluate(() => {
    const put = IDBObjectStore.prototype.put;
    window.gapwingRefuse = true;
    IDBObjectStore.prototype.put = function refused(...args) {
      if (window.gapwingRefuse) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      return put.apply(this, args);
    };
  });
  await waitFrames(page, 10);
  for (let save = 0; save < 3; ++save) {
    const error = await page.evaluate(() => new Promise((resolve) => window.gapwing.replays.keep(resolve)).then(String));
    assert.match(error, /QuotaExceededError|quota/i);
    await waitFrames(page, 2);
  }
  assert.equal(await page.evaluate(() => window.gapwing.storageProblem),
    "The browser's storage is full: new runs and settings are not kept");
  assert.equal(warnings.filter((line) => line.includes('storage is full')).length, 1, warnings.join('\n'));
  assert.deepEqual(await stored(), before);
  assert.deepEqual(problems, []);
  await context.close();
});
