// SPDX-License-Identifier: MIT
// Trees of nodes as an engine that links nodes reports them, followed event by
// event for the drawing of nodes and links (draw/links.js): nothing here
// decides a link; each one is an event's. An operation of such a view has
//   before: {"roots": [id or null, ...], "nodes": [[id, key, s, left, right], ...]}
//     (s null where the tree keeps none), the trees the operation starts from,
// and its events may carry, each on its own event:
//   made: {"node": id, "key": k, "s": s}   a node made for a key
//   link: {"node": id, "side": "left"|"right", "to": id or null}
//   root: {"tree": index, "to": id or null}   a tree's root set
//   swap: id                              the node's two children swapped
//   s: {"node": id, "value": v}           its s-value written
//   took: {"node": id, "key": k}          the node taken out of its tree (a
//                                         pop's root), its children left apart
//   begins: {"trees": [index, ...], "parts": [[id, role], ...]}   a meld
//                                         begins: the trees' roots are set
//                                         apart as its parts, each named by
//                                         its role ("A", "new", "left", ...)
// A node that no tree reaches and no link holds is drawn as a tree of its own:
// a part being melded, under its role's caption.
import { sharesRun } from "./draw/links.js";
import { clearTable, cover, enter, isCompare, make, tagOf } from "./steps.js";

export function forestOf(before, captions) {
  const nodes = {};
  for (const [id, key, s, left, right] of before.nodes) nodes[id] = { key, s, left, right };
  return { roots: [...before.roots], captions, nodes, roles: {} };
}

// The forest after event `e`, a new object where the event changed it.
export function apply(forest, e) {
  const nodes = forest.nodes;
  const edit = (id, fields) => ({ ...forest, nodes: { ...nodes, [id]: { ...nodes[id], ...fields } } });
  if (e.made) {
    return { ...forest, nodes: { ...nodes, [e.made.node]: { key: e.made.key, s: e.made.s, left: null, right: null } },
             roles: { ...forest.roles, [e.made.node]: "new" } };
  }
  if (e.link) return edit(e.link.node, { [e.link.side]: e.link.to });
  if (e.swap !== undefined) return edit(e.swap, { left: nodes[e.swap].right, right: nodes[e.swap].left });
  if (e.s) return edit(e.s.node, { s: e.s.value });
  if (e.root) {
    const roots = [...forest.roots];
    roots[e.root.tree] = e.root.to;
    return { ...forest, roots, roles: {} };
  }
  if (e.begins) {
    const roots = forest.roots.map((r, k) => e.begins.trees.includes(k) ? null : r);
    return { ...forest, roots, roles: Object.fromEntries(e.begins.parts.filter(([id]) => id !== null)) };
  }
  const gone = e.free ?? e.took?.node;
  if (gone !== undefined) {
    const rest = { ...nodes };
    delete rest[gone];
    return { ...forest, nodes: rest, roots: forest.roots.map((r) => r === gone ? null : r) };
  }
  return forest;
}

// The trees to draw: each of the view's, then each loose part under its role
// as its caption (the drawing says it in the page's words). A tree of the
// view's that is empty because its root is one of the parts is left out: the
// part stands under its caption.
export function drawn(forest, tags = {}) {
  const held = new Set(forest.roots.filter((r) => r !== null).map(String));
  for (const n of Object.values(forest.nodes)) for (const c of [n.left, n.right]) if (c !== null) held.add(String(c));
  const parts = Object.keys(forest.nodes).filter((id) => !held.has(id));
  // The drawing names nodes by text, as an object's keys are.
  const name = (id) => id === null ? null : String(id);
  const nodes = {};
  for (const [id, n] of Object.entries(forest.nodes)) {
    nodes[id] = { key: n.key, left: name(n.left), right: name(n.right), s: n.s ?? undefined, tag: tags[id] ?? undefined };
  }
  // A subtree the meld has set apart on its way down (a skew meld's other tree after the roots trade places) is the rest to meld.
  const caption = (id) => forest.roles[id] ?? "rest";
  const apart = new Set(parts.map(caption));
  return {
    trees: [...forest.roots.map((root, k) => ({ caption: forest.captions[k], root: name(root) }))
      .filter((t) => t.root !== null || !apart.has(t.caption)),
            ...parts.map((root) => ({ caption: caption(root), root }))],
    nodes,
  };
}

// The nodes on a tree's right path, from its root, and how many.
export function rightPath(forest, root) {
  const path = [];
  for (let id = root; id !== null && id !== undefined; id = forest.nodes[id].right) path.push(id);
  return path;
}

export const size = (forest, root) => {
  let n = 0;
  const stack = root === null ? [] : [root];
  while (stack.length) {
    const id = stack.pop();
    n += 1;
    for (const c of [forest.nodes[id].left, forest.nodes[id].right]) if (c !== null) stack.push(c);
  }
  return n;
};

// --- Steps, one an event that does something ------------------------------------

// The events a step is made of: a comparison, a node made, and each line event
// that says what the code decided or changed. Other line events are folded
// into the step after them (steps.js cover).
const SAYS = ["made", "took", "begins", "stays", "descend", "rest", "link", "sCompared", "swap", "s", "root", "free"];
const says = (e) => isCompare(e) || SAYS.some((k) => e[k] !== undefined);
const kindOf = (e) => isCompare(e) ? "compare" : SAYS.find((k) => e[k] !== undefined);

// What a step marks, from its event and the meld's descent so far.
function marksOf(e, spine) {
  if (isCompare(e)) return { compared: [String(e.a.index), String(e.b.index)], spine: [...spine] };
  const id = (v) => v === null || v === undefined ? null : String(v);
  if (e.stays) return { stays: id(e.stays.node), compared: e.stays.other === null ? [] : [id(e.stays.node), id(e.stays.other)], spine: [...spine] };
  if (e.swap !== undefined) return { swapped: id(e.swap), spine: [...spine] };
  if (e.sCompared) return { traveller: id(e.sCompared.node), spine: [...spine] };
  if (e.made) return { traveller: id(e.made.node) };
  if (e.link) return { traveller: id(e.link.to ?? e.link.node), spine: [...spine] };
  if (e.s) return { traveller: id(e.s.node), spine: [...spine] };
  // The tree the meld takes whole where the other is empty is the one linked next; the meld's root is the root that stays.
  if (e.rest) return { traveller: id(e.rest.node), spine: [...spine] };
  if (e.root) return { stays: id(e.root.to), spine: [...spine] };
  return { spine: [...spine] };
}

// Every node the run makes is an entry of `table` (steps.js), in the order
// they are made, so that equal keys are told apart by their tags.
export function entries(ops, table) {
  const entry = {};
  for (const op of ops) {
    for (const [id, key] of op.before?.nodes ?? []) if (entry[id] === undefined) entry[id] = enter(table, key);
    for (const e of op.events) if (e.made && entry[e.made.node] === undefined) entry[e.made.node] = enter(table, e.made.key);
  }
  return entry;
}

// A run's steps: the start, then one step an event that says something, each
// with the forest as the events up to it leave it and what it marks. `how`:
// the trees' captions and the key table the steps share. The run's forests
// are laid out alike (sharesRun), so that one scale serves the whole run.
export function linkSteps(run, how) {
  const table = clearTable(how.table);
  const entry = entries(run.ops, table);
  const tagsOf = (forest) => Object.fromEntries(Object.keys(forest.nodes).map((id) => [id, tagOf(table, entry[id])]).filter(([, t]) => t));
  const draw = (forest) => drawn(forest, tagsOf(forest));
  // A node's key as a sentence names it, with its tag; the nodes a step names may have left its forest.
  const keyOf = {};
  for (const op of run.ops) {
    for (const [id, key] of op.before?.nodes ?? []) keyOf[id] = key;
    for (const e of op.events) if (e.made) keyOf[e.made.node] = e.made.key;
  }
  const namer = () => (id) => id === null || id === undefined ? null : `${keyOf[id]}${tagOf(table, entry[id])?.text ?? ""}`;
  let forest = forestOf({ roots: how.captions.map(() => null), nodes: [] }, how.captions);
  const steps = [make({ op: 0, kind: "start", forest: draw(forest), tie: table, count: 0 })];
  run.ops.forEach((op, k) => {
    if (op.before) forest = forestOf(op.before, how.captions);
    const own = [];
    const spine = [];
    op.events.forEach((e, i) => {
      if (!says(e)) return;
      forest = apply(forest, e);
      if (e.descend) spine.push(...[e.descend.node, e.descend.sub].filter((id) => id !== null).map(String));
      own.push(make({ op: k + 1, kind: kindOf(e), e, event: i, line: e.line, forest: draw(forest), raw: forest, name: namer(forest),
                      linkMarks: marksOf(e, spine), tie: table, count: op.count }));
    });
    // An operation that did nothing the picture shows (a pop of an empty tree) is still a step.
    if (own.length === 0) own.push(make({ op: k + 1, kind: "nothing", e: null, line: op.events.at(-1)?.line ?? null, forest: draw(forest), raw: forest, name: namer(forest), tie: table, count: op.count }));
    steps.push(...cover(own, op.events));
  });
  sharesRun(steps.map((st) => st.forest));
  return steps;
}
