// SPDX-License-Identifier: MIT
// The result code a student hands in: short text for an email or a form,
// "heapstepper:" (no hyphen, where a line could break) then base64url of
// these bytes: the format (one byte), the page's version (its length, then
// UTF-8), the length of the rest; in format 1 the rest is the exercise as the
// page writes it (its base64url packed six bits a character), the name as
// typed (UTF-8) and the answers, an answer a byte where it is a small number;
// then a CRC-32 of all before it.
// Every later format keeps the first three fields, so that any version of the
// page can say which version made a code, and find where it ends. The CRC
// catches any one character changed and any two neighbours swapped (an error
// of at most 12 bits in a row, which never divides its polynomial), and all
// but about one in 2^32 of other edits; it proves no author.
import { decodeExercise, encodeExercise, PAGE_VERSION, sameExercise } from "./exercise.js";

export const PREFIX = "heapstepper:";
const FORMAT = 1;
const ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
const DIGIT = new Map([...ALPHABET].map((c, i) => [c, i]));
const BASE64URL = /^[A-Za-z0-9_-]*$/;

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

export function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// --- Bits: six a character, eight a byte ------------------------------------------

function toBase64url(bytes) {
  let out = "";
  for (let i = 0; i < bytes.length * 8; i += 6) out += ALPHABET[sixBits(bytes, i)];
  return out;
}

// The six bits from bit `at` (most significant first), zeros past the end.
function sixBits(bytes, at) {
  const word = ((bytes[at >> 3] ?? 0) << 8) | (bytes[(at >> 3) + 1] ?? 0);
  return (word >> (10 - (at & 7))) & 63;
}

// Base64url text as bytes; the bits of a last, partial byte left out.
function fromBase64url(text) {
  const bytes = new Uint8Array(Math.floor((text.length * 6) / 8));
  let acc = 0;
  let bits = 0;
  let at = 0;
  for (const c of text) {
    acc = ((acc << 6) | DIGIT.get(c)) & 0xffff;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes[at++] = (acc >> bits) & 0xff;
    }
  }
  return bytes;
}

// --- Fields -----------------------------------------------------------------------

class Writer {
  bytes = [];
  varint(n) {
    for (; n >= 128; n = Math.floor(n / 128)) this.bytes.push((n % 128) | 128);
    this.bytes.push(n);
  }
  raw(bytes) { this.bytes.push(...bytes); }
  text(s) {
    const utf8 = new TextEncoder().encode(s);
    this.varint(utf8.length);
    this.raw(utf8);
  }
}

// Reading past the end means the code goes on (on the next line of an email) or was cut.
class Short extends Error {}
class Bad extends Error {}

class Reader {
  constructor(bytes) { this.bytes = bytes; this.at = 0; }
  byte() {
    if (this.at >= this.bytes.length) throw new Short();
    return this.bytes[this.at++];
  }
  varint() {
    let n = 0;
    for (let scale = 1; ; scale *= 128) {
      const b = this.byte();
      n += (b & 127) * scale;
      if (b < 128) return n;
      if (scale > 2 ** 42) throw new Bad();
    }
  }
  raw(length) {
    if (this.at + length > this.bytes.length) throw new Short();
    this.at += length;
    return this.bytes.subarray(this.at - length, this.at);
  }
  text() {
    try {
      return new TextDecoder("utf-8", { fatal: true }).decode(this.raw(this.varint()));
    } catch (e) {
      throw e instanceof Short ? e : new Bad();
    }
  }
}

// An answer: a whole number (a slot, a choice) in a byte or two; anything else as JSON.
const NUMBER = 0, NEGATIVE = 1, TEXT = 2, OTHER = 3;
function writeAnswer(w, a) {
  if (Number.isSafeInteger(a)) w.varint((a >= 0 ? a : -a - 1) * 4 + (a >= 0 ? NUMBER : NEGATIVE));
  else if (typeof a === "string") {
    const utf8 = new TextEncoder().encode(a);
    w.varint(utf8.length * 4 + TEXT);
    w.raw(utf8);
  } else {
    const json = new TextEncoder().encode(a === undefined ? "null" : JSON.stringify(a));
    w.varint(json.length * 4 + OTHER);
    w.raw(json);
  }
}

function readAnswer(r) {
  const head = r.varint();
  const n = Math.floor(head / 4);
  switch (head % 4) {
    case NUMBER: return n;
    case NEGATIVE: return -n - 1;
    default: {
      const text = new TextDecoder().decode(r.raw(n));
      if (head % 4 === TEXT) return text;
      try { return JSON.parse(text); } catch { throw new Bad(); }
    }
  }
}

// The exercise's text: any head up to its base64url tail as UTF-8, the tail
// packed six bits a character; the head left out where the tail alone reads
// as the same exercise.
function writeExercise(w, ex) {
  const text = encodeExercise(ex);
  const tail = text.match(/[A-Za-z0-9_-]*$/)[0];
  const alone = decodeExercise(tail)?.exercise;
  w.text(alone && sameExercise(alone, ex) ? "" : text.slice(0, text.length - tail.length));
  w.varint(tail.length);
  // Three more characters fill the last byte; their bits are zeros.
  w.raw(fromBase64url(`${tail}AAA`).subarray(0, Math.ceil((tail.length * 6) / 8)));
}

function readExercise(r) {
  const head = r.text();
  const n = r.varint();
  return head + toBase64url(r.raw(Math.ceil((n * 6) / 8))).slice(0, n);
}

// The bytes of a record, checksum last. `version` only for codes of another page.
export function encodeRecord({ ex, name, answers }, version = PAGE_VERSION) {
  const rest = new Writer();
  writeExercise(rest, ex);
  rest.text(name);
  rest.varint(answers.length);
  for (const a of answers) writeAnswer(rest, a);
  const w = new Writer();
  w.varint(FORMAT);
  w.text(version);
  w.varint(rest.bytes.length);
  w.raw(rest.bytes);
  const crc = crc32(w.bytes);
  w.raw([crc >>> 24, (crc >>> 16) & 255, (crc >>> 8) & 255, crc & 255]);
  return new Uint8Array(w.bytes);
}

export const resultCode = (record) => PREFIX + toBase64url(encodeRecord(record));

// What the body's bytes hold: { end, version } of a code whose checksum
// holds (with its fields where its format is this page's), or { short }
// where more is to come, or { bad }.
function parse(bytes) {
  const r = new Reader(bytes);
  let format, version, rest, end;
  try {
    format = r.varint();
    version = r.text();
    rest = new Reader(r.raw(r.varint()));
    end = r.at + 4;
    if (readCrc(r.raw(4)) !== crc32(bytes.subarray(0, end - 4))) return { bad: true };
  } catch (e) {
    return caught(e, { short: true });
  }
  if (format !== FORMAT) return { end, version, other: true };
  try {
    const exercise = readExercise(rest);
    const name = rest.text();
    const answers = Array.from({ length: rest.varint() }, () => readAnswer(rest));
    return rest.at === rest.bytes.length ? { end, version, exercise, name, answers } : { bad: true };
  } catch (e) {
    // The checksum holds, so this page wrote no such record.
    return caught(e, { bad: true });
  }
}

function caught(e, short) {
  if (e instanceof Short) return short;
  if (e instanceof Bad) return { bad: true };
  throw e;
}

const readCrc = (b) => ((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]) >>> 0;

// A body of base64url characters: its record, where exactly these characters make one.
function readBody(body) {
  if (!BASE64URL.test(body)) return { bad: true };
  const bytes = fromBase64url(body);
  const read = parse(bytes);
  // Only the characters the bytes need, their spare bits zero: one spelling a code.
  if (read.end !== undefined && toBase64url(bytes.subarray(0, read.end)) !== body) return { bad: true };
  return read;
}

const spaces = /\s+/gu;
const startsCode = (text) => text.slice(0, PREFIX.length).toLowerCase() === PREFIX;

// One code, as pasted: the whitespace an email adds (spaces, line breaks) left out.
export function readCode(text) {
  const compact = String(text).replace(spaces, "");
  if (!startsCode(compact)) return { error: "invalid" };
  const read = readBody(compact.slice(PREFIX.length));
  if (read.end === undefined) return { error: "invalid" };
  if (read.other || read.version !== PAGE_VERSION) return { error: "version", version: read.version };
  const decoded = decodeExercise(read.exercise);
  if (!decoded || decoded.error !== undefined || decoded.exercise === undefined) return { error: "invalid" };
  return { code: { version: read.version, ex: decoded.exercise, name: read.name, answers: read.answers } };
}

// The codes in a paste, one a line: each from its prefix, with the lines
// after it that only go on with it (an email breaks a long line); any other
// line that is not blank stands for itself, to be named as no code. A
// reply's quoting (">") is no part of a line.
// Gives [{ text, line }], line counted from 1.
export function splitCodes(pasted) {
  const found = [];
  let open = null;
  String(pasted).split(/\r\n|\r|\n/).forEach((raw, i) => {
    // A reply quotes each line of the mail it answers after ">".
    const line = raw.replace(/^(\s*>)+/, "").replace(spaces, "");
    if (line === "") return;
    const at = line.toLowerCase().indexOf(PREFIX);
    if (open && at < 0 && BASE64URL.test(line) && readBody(open.text.slice(PREFIX.length)).short) {
      open.text += line;
      return;
    }
    open = { text: at < 0 ? line : line.slice(at), line: i + 1 };
    found.push(open);
    if (at < 0) open = null;
  });
  return found;
}
