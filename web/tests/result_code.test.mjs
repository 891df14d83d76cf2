// SPDX-License-Identifier: MIT
// The result code under Node: what a student's code carries comes back as it
// went in, whatever whitespace an email adds; any one character changed or
// two swapped is refused; a code of another version of the page is named
// with that version.
import assert from "node:assert/strict";
import { before, test } from "node:test";
import { encodeRecord, PREFIX, readCode, resultCode, splitCodes } from "../src/exercise/code.js";
import { encodeExercise, PAGE_VERSION, sameExercise } from "../src/exercise/exercise.js";
import { pageViews } from "./engine_module.mjs";
import { exercises } from "./exercises.mjs";

const ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Names as typed (spaces, case, Hangul, a decomposed accent) and answers of every kind a page may hold.
let RECORDS;
let codes;
before(async () => {
  await pageViews();
  const [first, ...rest] = exercises();
  const last = rest.at(-1) ?? first;
  RECORDS = [
    { ex: first, name: "Ada Lovelace", answers: [3, 1, 2, 2, 7, 0, 1, "stops", "no"] },
    { ex: first, name: "  김민준 ", answers: [] },
    { ex: last, name: "Zoe\u0301 O'Brien, \"Z\"", answers: [null, 5, null, 63, 2 ** 40, -1, -2147483648] },
    { ex: last, name: "이서연", answers: ["b", { slot: 4 }, 12, true, "다"] },
  ];
  codes = RECORDS.map(resultCode);
});

test("a code gives back its exercise, its name as typed and its answers, through what an email does to it", () => {
  for (const [i, record] of RECORDS.entries()) {
    const code = codes[i];
    assert.ok(code.startsWith(PREFIX) && /^[A-Za-z0-9_-]+$/.test(code.slice(PREFIX.length)), code);
    // Broken every 20 characters (CRLF, LF, a quoted line's indent), spaces around it, the prefix
    // capitalised as a phone does at a line's start, or in capitals.
    const wrapped = code.match(/.{1,20}/g).join("\r\n   ");
    const prefixed = (p) => p + code.slice(PREFIX.length);
    for (const text of [code, ` \t${wrapped}\n`, prefixed("Heapstepper:"), prefixed(PREFIX.toUpperCase()), code.match(/.{1,7}/g).join(" \n")]) {
      const read = readCode(text);
      assert.ok(read.code, `${JSON.stringify(text)}: ${JSON.stringify(read)}`);
      assert.ok(sameExercise(read.code.ex, record.ex));
      assert.deepEqual([read.code.name, read.code.answers, read.code.version], [record.name, record.answers, PAGE_VERSION]);
    }
  }
  assert.equal(new Set(codes).size, codes.length);
  // Answers alike but for one give another code.
  assert.notEqual(resultCode({ ...RECORDS[0], answers: [3, 1, 2, 2, 7, 0, 2] }), codes[0]);
});

// A letter of the prefix in another case reads as the same code (above): the prefix carries nothing.
test("every one character changed, two neighbours swapped, one left out or one added is not valid", () => {
  const missed = [];
  const check = (text, what) => {
    const read = readCode(text);
    if (read.error !== "invalid") missed.push(`${what}: ${JSON.stringify(read)}`);
  };
  for (const code of codes) {
    for (let i = 0; i < code.length; i++) {
      for (const c of `${ALPHABET}:.=+/ä한`) if (c.toLowerCase() !== code[i].toLowerCase() || i >= PREFIX.length && c !== code[i]) check(code.slice(0, i) + c + code.slice(i + 1), `${code}: [${i}] = ${c}`);
      if (i + 1 < code.length && code[i] !== code[i + 1]) check(code.slice(0, i) + code[i + 1] + code[i] + code.slice(i + 2), `${code}: swap ${i}`);
      check(code.slice(0, i) + code.slice(i + 1), `${code}: without [${i}]`);
    }
    for (const c of ALPHABET) check(code + c, `${code} + ${c}`);
  }
  assert.deepEqual(missed.slice(0, 10), []);
  for (const text of ["", PREFIX, "hello", `${PREFIX}AAAA`, "heapstepper;" + codes[0].slice(PREFIX.length)]) check(text, JSON.stringify(text));
  assert.deepEqual(missed, []);
});

test("a code from another version of the page, or of a later format, is named with its version", () => {
  for (const version of ["0.9", "2.0-beta", "", PAGE_VERSION + "+1"]) {
    const code = PREFIX + Buffer.from(encodeRecord(RECORDS[0], version)).toString("base64url");
    assert.deepEqual(readCode(code), { error: "version", version }, version);
  }
  // A later format keeps the format, the version and the length of the rest, whatever the rest holds.
  const bytes = Buffer.from(encodeRecord(RECORDS[3], "3.0"));
  bytes[0] = 2;
  bytes.writeUInt32BE(crc32Of(bytes.subarray(0, -4)), bytes.length - 4);
  assert.deepEqual(readCode(PREFIX + bytes.toString("base64url")), { error: "version", version: "3.0" });
});

// CRC-32 as zlib computes it, apart from the page's.
function crc32Of(bytes) {
  let c = ~0;
  for (const b of bytes) {
    c ^= b;
    for (let k = 0; k < 8; k++) c = (c >>> 1) ^ (0xedb88320 & -(c & 1));
  }
  return ~c >>> 0;
}

test("a paste of codes one a line: a code an email broke over lines is one code, any other line stands for itself", () => {
  const [a, b] = codes;
  const pasted = `\n${a}\r\n\r\n  ${b.slice(0, 30)}\n${b.slice(30, 50)}\n   ${b.slice(50)}\nThanks\nMy code: ${codes[2]}\n${a.slice(0, -1)}\n${codes[3]}`;
  assert.deepEqual(splitCodes(pasted), [
    { text: a, line: 2 }, { text: b, line: 4 }, { text: "Thanks", line: 7 }, { text: codes[2], line: 8 },
    { text: a.slice(0, -1), line: 9 }, { text: codes[3], line: 10 },
  ]);
  assert.deepEqual(splitCodes(" \n\n"), []);
  // Quoted in a reply, twice over.
  assert.deepEqual(splitCodes(`> ${b.slice(0, 30)}\n>> ${b.slice(30)}\n> > ${a}`), [{ text: b, line: 1 }, { text: a, line: 3 }]);
});

test("a code is short: the exercise packed, an answer a byte", () => {
  const answers = Array.from({ length: 40 }, (_, i) => i % 16);
  const ex = RECORDS[0].ex;
  const code = resultCode({ ex, name: "김민준", answers });
  const exercise = encodeExercise(ex).length;
  // The exercise's text, then the name's nine bytes, 41 for the answers and about 12 more, 4/3 characters a byte.
  assert.ok(code.length <= PREFIX.length + exercise + Math.ceil(((9 + 41 + 12 + PAGE_VERSION.length) * 4) / 3), `${code.length}: ${code}`);
});
