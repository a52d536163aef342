// "Als LaTeX speichern" and the solution set on the web page, in headless
// Chromium, against the native lingls-cli.
//
//   node latex_test.mjs SITE-FOLDER LINGLS-CLI
//
// The saved document must be the bytes of lingls-cli --latex --probe for the
// same text, and a system that is not solvable must show its solution set in
// the "Lösungen" field.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { browserTestSetup, cliJson, launchBrowser, runCases, serve } from "./support.mjs";

const [siteArg, cli] = process.argv.slice(2);
const { site, chromium, puppeteer } = await browserTestSetup(siteArg, cli);

function cliLatex(text) {
  const run = spawnSync(cli, ["--latex", "--probe"], { input: text, maxBuffer: 1 << 30 });
  return run.stdout.toString("utf8");
}

// The page saves through a link with a download name; the test keeps what
// it would save instead of letting the browser write a file.
async function openPage(browser, url) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.savedFiles = [];
    HTMLAnchorElement.prototype.click = function keep() {
      const name = this.download;
      fetch(this.href).then((response) => response.text()).then((text) => window.savedFiles.push({ name, text }));
    };
  });
  await page.goto(url);
  await page.waitForSelector("#about[open]");
  await page.click("#about [data-ok]");
  await page.waitForFunction(() => window.linGlsPage.runs >= 1, { timeout: 20000 });
  return page;
}

async function solve(page, text, { dialogs = 0 } = {}) {
  await page.$eval("#equations", (field, value) => { field.value = value; }, text);
  const runs = await page.evaluate(() => window.linGlsPage.runs);
  await page.click("#solve");
  for (let i = 0; i < dialogs; i += 1) {
    await page.waitForSelector("#message[open] #message-buttons button");
    await page.click("#message-buttons button");
  }
  await page.waitForFunction((before) => window.linGlsPage.runs > before, { timeout: 30000 }, runs);
}

async function save(page) {
  const before = await page.evaluate(() => window.savedFiles.length);
  await page.click("#save-latex");
  await page.waitForFunction((count) => window.savedFiles.length > count, { timeout: 30000 }, before);
  return page.evaluate(() => window.savedFiles[window.savedFiles.length - 1]);
}

const isDisabled = (page) => page.$eval("#save-latex", (button) => button.disabled);

const server = await serve(site);
const browser = await launchBrowser(puppeteer, chromium);
let ok = false;
try {
  const page = await openPage(browser, server.url);
  ok = await runCases([
    ["the start-up example saved as the document of lingls-cli --latex --probe", async () => {
      assert.equal(await isDisabled(page), false);
      const text = await page.$eval("#equations", (field) => field.value);
      const saved = await save(page);
      assert.equal(saved.name, "rechnung.tex");
      assert.equal(saved.text, cliLatex(text));
    }],
    ["a system with infinitely many solutions: the set in the Lösungen field, and in the document", async () => {
      const text = "x + y = 2\n2x + 2y = 4\n";
      await solve(page, text, { dialogs: 1 });
      const solutions = await page.$eval("#solutions", (field) => field.value);
      assert.equal(solutions, JSON.parse(cliJson(cli, text)).solution_set.text);
      assert.match(solutions, /^Das Gleichungssystem hat unendlich viele Lösungen:\nx = 2 - t\ny = t\n/);
      assert.equal((await save(page)).text, cliLatex(text));
    }],
    ["nothing to save once the fields are emptied", async () => {
      await page.click("#clear");
      assert.equal(await isDisabled(page), true);
      await page.click("#example1");
      assert.equal(await isDisabled(page), true);
    }],
  ]);
} finally {
  await browser.close();
  await server.close();
}
process.exit(ok ? 0 : 1);
