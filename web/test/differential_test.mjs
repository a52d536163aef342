// The WebAssembly module against the native lingls-cli: the same input must
// give the identical JSON text, byte for byte.
//
//   node differential_test.mjs SITE-FOLDER LINGLS-CLI [--cases N] [--seed S]
//
// The inputs are a table of edge cases (every message of the program, the
// large-coefficient question with each answer, characters outside
// Windows-1252, line ends, empty input, the built-in examples) and N seeded
// random systems written the way people type them: letters in any order,
// terms on both sides, whole, fractional and decimal coefficients, now and
// then a singular system, a huge coefficient or a typing mistake.
import assert from "node:assert/strict";
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import {
  assetPath,
  cliJson,
  randomGenerator,
  randomSystemText,
  runCases,
  siteIsBuilt,
  skipUnless,
} from "./support.mjs";

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  if (at === -1) return fallback;
  return Number(args.splice(at, 2)[1]);
};
const caseCount = option("--cases", 300);
const seed = option("--seed", 10);
const [siteArg, cli] = args;
const site = path.resolve(siteArg || "");
skipUnless(siteIsBuilt(site), `the web page is not built in ${site} (needs Debian's emscripten)`);
assert.ok(cli && fs.existsSync(cli), `no lingls-cli at ${cli}`);

// The module as the page's worker uses it.  The module's own loader would
// fetch the .wasm file, which node cannot do for a path: hand it the bytes.
const createLinGls = createRequire(import.meta.url)(assetPath(site, "lingls.js"));
const wasm = await createLinGls({ wasmBinary: fs.readFileSync(assetPath(site, "lingls.wasm")) });
const ANSWERS = JSON.parse(wasm.UTF8ToString(wasm._lingls_answer_codes()));
// Calls run(input, length) with the text in the module's memory.  The text
// goes in with its length: a NUL in it is a character like any other.
function withText(text, run) {
  const bytes = Buffer.from(text, "utf8");
  const input = wasm._malloc(bytes.length + 1);
  wasm.HEAPU8.set(bytes, input);
  try {
    return run(input, bytes.length);
  } finally {
    wasm._free(input);
  }
}

function wasmJson(text, answer) {
  const output = withText(text, (input, length) => wasm._lingls_solve(input, length, ANSWERS[answer]));
  const json = wasm.UTF8ToString(output);
  wasm._lingls_free(output);
  return json;
}

// The page's form of the same run (lingls_run): the JSON object without the
// protocol, and the protocol beside it.
function wasmRun(text, answer) {
  const output = withText(text, (input, length) => wasm._lingls_run(input, length, ANSWERS[answer]));
  const [summary, summaryLength, protocol, protocolLength, failed] = wasm.HEAPU32.subarray(output / 4, output / 4 + 5);
  const decode = (at, length) => Buffer.from(wasm.HEAPU8.subarray(at, at + length)).toString("utf8");
  const run = { failed, summary: decode(summary, summaryLength), protocol: failed ? null : decode(protocol, protocolLength) };
  wasm._lingls_release_run();
  return run;
}

// ------------------------------------------------------------ edge table

const EDGE_CASES = [
  ["empty input", ""],
  ["one equation", "x = 1"],
  ["blanks and empty lines only", "  \n\n \t\n"],
  ["more equations than variables", "x + y = 1\nx - y = 2\n2x + y = 3"],
  ["more variables than equations", "x + y + z = 1\nx - y = 2"],
  ["letter twice in one equation", "x + x = 2\nx - y = 1"],
  ["two constants", "x + 1 = 2\nx - y = 1"],
  ["wrong character", "3A + b = 1\na - b = 0"],
  ["doubled signs", "a ++ b = 1\na - b = 0"],
  ["doubled minus", "a -- b = 1\na - b = 0"],
  ["variable in a fraction", "a/b + b = 1\na - b = 0"],
  ["variable below a fraction bar", "1/a + b = 1\na - b = 0"],
  ["name of several letters", "ab + c = 1\na - c = 0\nb + c = 2"],
  ["sign at the end", "a + b = 1 +\na - b = 0"],
  ["division by 0", "1/0a + b = 1\na - b = 0"],
  ["coefficient 0", "0a + b = 1\na - b = 0"],
  ["wrong coefficient", "1,2,3a + b = 1\na - b = 0"],
  ["missing coefficient", "a + b = \na - b = 0"],
  ["not solvable", "x + y = 1\nx + y = 2"],
  ["not solvable, consistent", "x + y = 1\n2x + 2y = 2"],
  ["row exchange", "y = 1\nx + y = 3"],
  ["fractions as solutions", "x + y = 0\nx - y = 1"],
  ["column width 3", "2a = 1234\nb = 1/2"],
  ["decimals as solutions", "3x + 3y = 1001\n3x - 3y = 999"],
  ["decimal comma and point", "0,5x + 1.25y = 4,25\nx - 0.75y = 1"],
  ["terms on both sides", "3a + 2z = 4,25 - 5y\n- a - 6z = -3 -8y\n2a + 3z = 7y + 3/2"],
  ["umlaut refused", "ä + b = 1\na - b = 0"],
  ["euro sign refused", "€a + b = 1\na - b = 0"],
  ["outside Windows-1252", "x − y = 1\nx + y = 3"],
  ["astral character", "x + y = 1 😀\nx - y = 0"],
  ["CR LF line ends", "x + y = 3\r\nx - y = 1\r\n"],
  ["lone CR", "x + y = 3\rx - y = 1"],
  ["tab between terms", "x\t+ y = 3\nx - y = 1"],
  ["capital letter", "X + y = 3\nx - y = 1"],
  ["26 letters", randomSystemText(26, 7)],
  ["12 equations", randomSystemText(12, 3)],
  ["large coefficient, 20 digits", "12345678901234567890a + b = 1\na - b = 0"],
  ["large coefficient, 26 digits", "12345678901234567890123456a + b = 1\na - b = 0"],
  ["large coefficients in the elimination", "99999999a + 77777777b = 1\n88888888a - 66666666b = 3"],
  ["large decimal", "1234567,891a + b = 1\na - b = 0"],
  ["many decimals", "0,000001a + b = 1\na - b = 0"],
  ["number beyond doubles", `${"9".repeat(400)}a + b = 1\na - b = 0`],
  ["NUL between equations", "x + y = 3\nx - y = 1\u0000\nx + 2y = 7"],
  ["NUL at the start", "\u0000x + y = 3\nx - y = 1"],
  ["NUL at the end", "x + y = 3\nx - y = 1\u0000"],
  ["NUL only", "\u0000"],
];

// ------------------------------------------------------------ random systems

function numberText(random, kind) {
  const magnitude = random.between(1, 12);
  if (kind === "whole") return String(magnitude);
  if (kind === "fraction") return `${magnitude}/${random.between(1, 9)}`;
  if (kind === "decimal") return `${random.between(0, 9)}${random.pick([",", "."])}${random.between(0, 99)}`;
  return random.pick(["123456789012", "98765432109876543", "4000000000"]); // large
}

function termText(random, letter, first) {
  const kind = random.pick(["whole", "whole", "whole", "fraction", "decimal", random.next() < 0.2 ? "large" : "whole"]);
  const negative = random.next() < 0.4;
  const number = letter && random.next() < 0.25 ? "" : numberText(random, kind);
  const sign = negative ? random.pick(["-", "- ", " -", " - "]) : first ? random.pick(["", "+", "+ "]) : random.pick([" + ", "+", " +"]);
  return `${sign}${number}${letter || ""}`;
}

function randomSystem(random) {
  const n = random.between(2, 6);
  const alphabet = "abcdefghijklmnopqrstuvwxyz".split("");
  const letters = [];
  while (letters.length < n) {
    const letter = random.pick(alphabet);
    if (!letters.includes(letter)) letters.push(letter);
  }
  const lines = [];
  for (let row = 0; row < n; row += 1) {
    const left = [];
    const right = [];
    for (const letter of letters) {
      if (random.next() < 0.15 && letter !== letters[row]) continue;
      (random.next() < 0.75 ? left : right).push(letter);
    }
    if (left.length === 0) left.push(right.pop());
    const constantLeft = right.length > 0 && random.next() < 0.2;
    const side = (terms, withConstant) => {
      const parts = terms.map((letter, index) => termText(random, letter, index === 0));
      if (withConstant) parts.push(termText(random, null, parts.length === 0));
      return parts.join("") || "0";
    };
    lines.push(`${side(left, constantLeft)}${random.pick([" = ", "=", " =", "= "])}${side(right, !constantLeft)}`);
  }
  if (random.next() < 0.15 && n >= 2) lines[n - 1] = lines[0]; // singular
  let text = lines.join(random.pick(["\n", "\n\n", "\n \n"]));
  if (random.next() < 0.12) {
    // a typing mistake somewhere
    const at = random.between(0, text.length);
    text = text.slice(0, at) + random.pick(["A", "ä", "*", "(", "²", "++", "--", "/0", "xy", "€", "−", " +", "1/x"]) + text.slice(at);
  }
  if (random.next() < 0.3) text += "\n";
  return text;
}

// ------------------------------------------------------------ the cases

const cases = [];
for (const [name, text] of EDGE_CASES) {
  for (const answer of ["ja", "nein"]) {
    cases.push([`${name} (answer ${answer})`, () => {
      assert.equal(wasmJson(text, answer), cliJson(cli, text, { answer }));
    }]);
  }
}
for (const number of [1, 2, 3, 4]) {
  cases.push([`example ${number}`, () => {
    const text = wasm.UTF8ToString(wasm._lingls_example(number));
    assert.equal(wasmJson(text, "ja"), cliJson(cli, "", { example: number }));
  }]);
}
// lingls_run gives the same run as lingls_solve, only split.
for (const [name, text] of [EDGE_CASES[7], EDGE_CASES[23], EDGE_CASES[37], EDGE_CASES.at(-4)]) {
  cases.push([`the page's split form: ${name}`, () => {
    const run = wasmRun(text, "ja");
    const expected = JSON.parse(cliJson(cli, text));
    assert.equal(run.failed, 0);
    assert.equal(run.protocol, expected.protocol);
    assert.deepEqual({ ...JSON.parse(run.summary), protocol: expected.protocol }, expected);
  }]);
}
cases.push(["the page refuses an input above the command line's limit, by its length alone", () => {
  const run = wasmRun("", "ja");
  assert.equal(run.failed, 0);
  const limit = wasm._lingls_max_input_bytes();
  assert.equal(limit, 128 * 2 ** 20);
  const output = wasm._lingls_run(0, limit + 1, 0);
  const [summary, summaryLength, , , failed] = wasm.HEAPU32.subarray(output / 4, output / 4 + 5);
  assert.equal(failed, 1);
  assert.equal(Buffer.from(wasm.HEAPU8.subarray(summary, summary + summaryLength)).toString("utf8"),
    "Die Eingabe ist zu groß: mehr als 128 MiB werden nicht gelesen.");
  wasm._lingls_release_run();
}]);

const random = randomGenerator(seed);
let mismatches = 0;
const randomCases = [];
for (let i = 0; i < caseCount; i += 1) randomCases.push([randomSystem(random), random.next() < 0.5 ? "ja" : "nein"]);
cases.push([`${caseCount} random systems (seed ${seed})`, () => {
  const failures = [];
  let solved = 0;
  let questions = 0;
  for (const [text, answer] of randomCases) {
    const native = cliJson(cli, text, { answer });
    const web = wasmJson(text, answer);
    const result = JSON.parse(native);
    if (result.solved) solved += 1;
    if (result.messages.some((message) => message.kind === "question")) questions += 1;
    if (web !== native) failures.push(JSON.stringify(text));
  }
  mismatches = failures.length;
  console.log(`        ${solved} solved, ${caseCount - solved} not solved, ${questions} with the question`);
  assert.deepEqual(failures.slice(0, 5), [], `${failures.length} systems differ, e.g. these`);
}]);

const ok = await runCases(cases);
process.exit(ok && mismatches === 0 ? 0 : 1);
