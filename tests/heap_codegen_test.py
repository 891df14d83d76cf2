# SPDX-License-Identifier: MIT
"""The two-level sink as this build's compiler lowers it, at -O2 and -O3.

usage: heap_codegen_test.py CXX SOURCE_DIR

The sink is fast only if the compiler keeps what the source asks for: all
six keys of a step loaded at once, each choice made without a branch, and the
prefetches kept. Compilers are free to undo that (one turned the second
choice into a select of addresses and a second load, another into a branch
on which of two keys is larger), so this compiles MaxHeap<int>'s removal to
assembly and reads the loop that holds the prefetches:

- a step waits on memory once: the chain from one step's index to the next
  passes through one load, not two;
- no conditional branch compares two keys of the heap with each other;
- the four prefetches are there.

x86-64 only (exit 77, skipped, elsewhere).
"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

SOURCE = """
#include "heap/max_heap.h"
Element<int>* RemoveLargest(MaxHeap<int>& heap, Element<int>& out) { return heap.DeleteMax(out); }
"""

# Register names of one 64-bit register, by any of its widths.
FAMILY = {}
for _r in "abcd":
    for _name in (f"r{_r}x", f"e{_r}x", f"{_r}x", f"{_r}l", f"{_r}h"):
        FAMILY[_name] = f"r{_r}x"
for _r in ("si", "di", "bp", "sp"):
    for _name in (f"r{_r}", f"e{_r}", _r, f"{_r}l"):
        FAMILY[_name] = f"r{_r}"
for _n in range(8, 16):
    for _suffix in ("", "d", "w", "b"):
        FAMILY[f"r{_n}{_suffix}"] = f"r{_n}"

JUMP = re.compile(r"^j[a-z]+$")
READS_FLAGS = re.compile(r"^(set[a-z]+|cmov[a-z]+|adc[a-z]?|sbb[a-z]?|j(?!mp)[a-z]+)$")


def Registers(operand):
    return [FAMILY.get(r, r) for r in re.findall(r"%(\w+)", operand)]


def IsMemory(operand):
    return "(" in operand and not operand.startswith("*")


def Operands(text):
    parts, depth, current = [], 0, ""
    for ch in text:
        depth += {"(": 1, ")": -1}.get(ch, 0)
        if ch == "," and depth == 0:
            parts.append(current.strip())
            current = ""
        else:
            current += ch
    return parts + ([current.strip()] if current.strip() else [])


def Parse(assembly):
    """The functions of AT&T assembly, each a list of ("label", name) and ("insn", mnemonic, operands)."""
    functions, current = [], []
    for raw in assembly.splitlines():
        line = raw.split("#")[0].strip()
        label = re.match(r"^([.\w$@]+):", line)
        if label:
            if not label.group(1).startswith("."):
                current = []
                functions.append(current)
            current.append(("label", label.group(1)))
            line = line[label.end():].strip()
        if line and not line.startswith("."):
            fields = line.split(None, 1)
            current.append(("insn", fields[0], Operands(fields[1]) if len(fields) > 1 else []))
    return functions


def PrefetchLoop(function):
    """The smallest loop, label to backward jump, that holds a prefetch."""
    labels = {entry[1]: k for k, entry in enumerate(function) if entry[0] == "label"}
    loops = []
    for k, entry in enumerate(function):
        if entry[0] == "insn" and JUMP.match(entry[1]) and entry[2] and labels.get(entry[2][0], k) < k:
            body = [e for e in function[labels[entry[2][0]]:k + 1] if e[0] == "insn"]
            if any(e[1].startswith("prefetch") for e in body):
                loops.append(body)
    return min(loops, key=len) if loops else None


def Step(body):
    """(prefetches, waits on memory a step, branches on two keys) of one loop body.

    Every register gets a depth: how many loads its chain of dependences has
    passed through, a load counting one more than its address. Read twice
    over, the deepest register grows by the loads one step waits for in turn.
    A key is a value loaded through an address that changes in the loop."""
    written = {FAMILY.get(e[2][-1][1:], e[2][-1]) for e in body if e[2] and e[2][-1].startswith("%")}
    depth, keys = {}, set()
    flags_depth, flags_two_keys = 0, False
    deepest, branches = [], 0
    for second in (False, True):
        for _, mnemonic, ops in body:
            if mnemonic.startswith("prefetch"):
                continue
            compare = mnemonic.startswith(("cmp", "test"))
            sources = ops if compare else ops[:-1] or ops
            target = "" if compare else (ops[-1] if ops else "")
            d, from_keys = 0, []
            for op in sources + ([target] if IsMemory(target) else []):
                if IsMemory(op):
                    address = Registers(op)
                    load = 0 if mnemonic.startswith("lea") else 1
                    d = max(d, load + max((depth.get(r, 0) for r in address), default=0))
                    from_keys.append(load == 1 and any(r in written for r in address))
                elif op.startswith("%"):
                    d = max(d, depth.get(Registers(op)[0], 0))
                    from_keys.append(Registers(op)[0] in keys)
                else:
                    from_keys.append(False)
            if compare:
                flags_depth, flags_two_keys = d, len(from_keys) == 2 and all(from_keys)
                continue
            if READS_FLAGS.match(mnemonic):
                if mnemonic.startswith("j"):
                    branches += second and flags_two_keys
                    continue
                d = max(d, flags_depth)
            if mnemonic.startswith(("j", "call", "ret", "push", "pop")) or not target or IsMemory(target):
                continue
            r = Registers(target)[0]
            if mnemonic.startswith("xor") and Registers(ops[0]) == [r]:
                depth.pop(r, None)
                keys.discard(r)
                continue
            if mnemonic.startswith("cmov") or not mnemonic.startswith(("mov", "lea", "set")):
                d = max(d, depth.get(r, 0))
            depth[r] = d
            if any(from_keys):
                keys.add(r)
            else:
                keys.discard(r)
        deepest.append(max(depth.values(), default=0))
    prefetches = sum(1 for e in body if e[1].startswith("prefetch"))
    return prefetches, deepest[1] - deepest[0], branches


# Clang 14's -O3 loop for the sink as it was before this test: the second
# choice selects two grandchildren's addresses and then loads them.
SELECTED_ADDRESSES = """
_ZN7MaxHeapIiE13SinkTwoLevelsERKi:
.LBB2_2:
	movq	%r11, %rax
	shlq	$5, %rax
	prefetcht0	(%rax,%r14)
	prefetcht0	28(%rax,%r14)
	movq	%r11, %rax
	shlq	$6, %rax
	prefetcht0	(%rax,%r14)
	prefetcht0	60(%rax,%r14)
	movl	(%r14,%r11,8), %r15d
	movl	4(%r14,%r11,8), %ebp
	xorl	%eax, %eax
	cmpl	%ebp, %r15d
	setl	%cl
	movl	%r15d, %edx
	cmovll	%ebp, %edx
	cmpl	%edx, (%rsi)
	jge	.LBB2_14
	movb	%cl, %al
	leaq	(%rax,%r11,2), %rax
	leaq	(,%r9,4), %rcx
	movq	%rcx, %rbx
	orq	$8, %rbx
	addq	%r14, %rbx
	orq	$4, %rcx
	addq	%r14, %rcx
	cmpl	%ebp, %r15d
	leaq	(%r14,%r9,4), %rbp
	leaq	(%r14,%r10,4), %r9
	cmovlq	%rbx, %rbp
	cmovgeq	%rcx, %r9
	movl	(%rbp), %ebp
	movl	(%r9), %ebx
	movl	%edx, (%r14,%r11,4)
	cmpl	%ebx, %ebp
	movl	%ebp, %edx
	cmovll	%ebx, %edx
	cmpl	%edx, (%rsi)
	jge	.LBB2_15
	xorl	%ecx, %ecx
	cmpl	%ebx, %ebp
	setl	%cl
	leaq	(%rcx,%rax,2), %r11
	movl	%edx, (%r14,%rax,4)
	leaq	(,%r11,4), %r9
	leaq	3(,%r11,4), %r10
	cmpq	%r8, %r10
	jbe	.LBB2_2
"""

# GCC 12's -O2 loop for a second choice written as `go_right ? b : a` of the
# two pairs' comparisons: a branch on which child is larger.
BRANCHED = """
_Z4SinkRi:
.L19:
	xorl	%edi, %edi
	cmpl	%r14d, %r12d
	leaq	(%rax,%rcx,4), %r8
	setg	%dil
	movl	(%r8), %r14d
	addq	%rbp, %rdi
	cmpl	%r14d, (%rbx)
	jge	.L1
.L20:
	movl	%r14d, (%rax,%rsi)
	leaq	0(,%rdi,4), %rsi
	leaq	(%rax,%rsi), %rdx
	movl	(%rdx), %r14d
	cmpl	%r14d, (%rbx)
	jge	.L11
	leaq	3(%rsi), %r12
	movl	%r14d, (%r8)
	cmpq	%r12, %r10
	jb	.L18
	movq	%rdi, %rdx
.L7:
	movq	%rdx, %rcx
	leaq	0(,%rdx,8), %rdi
	salq	$4, %rcx
	addq	$15, %rcx
	cmpq	%rcx, %r10
	jb	.L3
	movq	%rdx, %r9
	prefetcht0	28(%rax,%rdi,4)
	prefetcht0	(%rax,%rcx,4)
	salq	$5, %r9
	leaq	(%rax,%r9), %r8
	prefetcht0	(%r8)
	prefetcht0	(%r9,%r8)
.L3:
	leaq	(%rdx,%rdx), %rbp
	leaq	(%rax,%rdi), %r13
	movl	(%rax,%r12,4), %r12d
	leaq	1(%rbp), %rcx
	movl	0(%r13), %r9d
	movl	0(%r13,%rdi), %r13d
	movl	(%rax,%rcx,4), %r8d
	movl	(%rax,%rcx,8), %r14d
	xorl	%ecx, %ecx
	movl	4(%rax,%rsi,4), %edi
	cmpl	%r8d, %r9d
	setl	%cl
	addq	%rbp, %rcx
	leaq	(%rcx,%rcx), %rbp
	cmpl	%r8d, %r9d
	jl	.L19
	cmpl	%edi, %r13d
	leaq	(%rax,%rcx,4), %r8
	setl	%dil
	movl	(%r8), %r14d
	movzbl	%dil, %edi
	addq	%rbp, %rdi
	cmpl	%r14d, (%rbx)
	jl	.L20
"""


class Checker(unittest.TestCase):
    """The reading of assembly itself, on two loops known to be slow."""

    def test_second_wait_on_memory_is_seen(self):
        self.assertEqual(Step(PrefetchLoop(Parse(SELECTED_ADDRESSES)[0]))[1:], (2, 0))

    def test_branch_on_two_keys_is_seen(self):
        self.assertGreaterEqual(Step(PrefetchLoop(Parse(BRANCHED)[0]))[2], 1)


class Compiled(unittest.TestCase):
    compiler = None
    source_dir = None

    def test_the_sink_as_compiled(self):
        with tempfile.TemporaryDirectory() as tmp:
            source = os.path.join(tmp, "remove.cpp")
            with open(source, "w") as f:
                f.write(SOURCE)
            for level in ("-O2", "-O3"):
                with self.subTest(level=level):
                    assembly = subprocess.run(
                        [self.compiler, "-std=c++11", level, "-DNDEBUG", "-S", "-o", "-",
                         "-fno-asynchronous-unwind-tables", "-I", self.source_dir, source],
                        check=True, capture_output=True, text=True).stdout
                    loops = [loop for loop in map(PrefetchLoop, Parse(assembly)) if loop]
                    self.assertEqual(len(loops), 1, "one loop holds the prefetches")
                    prefetches, waits, branches = Step(loops[0])
                    self.assertEqual(prefetches, 4, "the four prefetches")
                    self.assertEqual(waits, 1, "loads that wait on loads in one step")
                    self.assertEqual(branches, 0, "branches on which of two keys is larger")


if __name__ == "__main__":
    Compiled.compiler, Compiled.source_dir = sys.argv[1:3]
    del sys.argv[1:3]
    machine = subprocess.run([Compiled.compiler, "-dumpmachine"], capture_output=True, text=True).stdout
    if not machine.startswith("x86_64"):
        print(f"skipped: reads x86-64 assembly, and {Compiled.compiler} targets {machine.strip()}")
        sys.exit(77)
    unittest.main()
