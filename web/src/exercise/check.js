// SPDX-License-Identifier: MIT
// Check results: a stand-in until the part that collects results lands.
// `context` gives the exercise the dialog holds (exercise(), or null) and the engine.
export function mountCheck(section, context) {
  void section;
  void context;
}
