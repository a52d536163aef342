// Takes docs/screenshot-web.png: the page at 1000 x 700 after start-up, with
// example 4 solved.  With --about FILE also the start-up picture, with
// --dialog FILE the message dialog for a wrong character.
//   node web/test/screenshot.mjs SITE-FOLDER [OUTPUT.png] [--about FILE] [--dialog FILE]
import path from "node:path";
import { findChromium, launchBrowser, loadPuppeteer, serve } from "./support.mjs";

const args = process.argv.slice(2);
const option = (name) => {
  const at = args.indexOf(name);
  if (at === -1) return null;
  const [, value] = args.splice(at, 2);
  return value;
};
const aboutFile = option("--about");
const dialogFile = option("--dialog");
const site = path.resolve(args[0] || "build/lingls-web");
const output = path.resolve(args[1] || "docs/screenshot-web.png");

const puppeteer = await loadPuppeteer();
const chromium = findChromium();
if (!puppeteer || !chromium) {
  console.error("screenshot.mjs: needs puppeteer-core (npm ci in web/test) and chromium");
  process.exit(2);
}
const server = await serve(site);
const browser = await launchBrowser(puppeteer, chromium);
try {
  const page = await browser.newPage();
  await page.goto(server.url);
  await page.waitForSelector("#about[open]");
  if (aboutFile) {
    await new Promise((resolve) => setTimeout(resolve, 300));
    await page.screenshot({ path: aboutFile });
  }
  await page.waitForFunction(() => window.linGlsPage.runs >= 1, { timeout: 20000 });
  await page.evaluate(() => document.activeElement.blur());
  await page.screenshot({ path: output });
  console.log(`${output} written`);
  if (dialogFile) {
    await page.$eval("#equations", (field) => { field.value = "3A + b = 1"; });
    await page.click("#solve");
    await page.waitForSelector("#message[open]");
    await new Promise((resolve) => setTimeout(resolve, 300));
    await page.screenshot({ path: dialogFile });
  }
} finally {
  await browser.close();
  await server.close();
}
