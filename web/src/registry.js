// SPDX-License-Identifier: MIT
// The views, in the order of their buttons: each folder under views/ declares
// one in its view.js, and the build hands them all to the page (bundle.mjs),
// each with its folder's name as its id. The shell knows them only through
// this list.
let list = [];

// Each view's declared order, ties broken by folder name.
export function register(found) {
  for (const { id, view } of found) view.id = id;
  list = found.map((f) => f.view).sort((a, b) => a.order - b.order || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0));
}

export const views = () => list;
export const viewById = (id) => list.find((v) => v.id === id) ?? null;
export const firstView = () => list[0];
