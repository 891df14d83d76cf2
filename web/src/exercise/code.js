// SPDX-License-Identifier: MIT
// A finished exercise's Result code: a stand-in until the part that makes
// and checks result codes lands.
export function resultCode({ ex, name, answers }) {
  void ex;
  void name;
  return `(result code: ${answers.length} answers)`;
}
