// SPDX-License-Identifier: MIT
// The words of Check results, in English and Korean: the box, the buttons,
// the results table, its CSV and why a code was not read.
import { enPlural } from "../lang.js";

export default {
  en: {
    title: "Check results",
    help: "Paste the result codes your students sent, one a line (a code an email broke over lines is read whole), " +
      "or drop a text file of them here; then Check. Each score is worked out again here from the answers, by running " +
      "the exercise with the page's engine. Printed while it is shown, the page gives the table alone.",
    codes: "Result codes",
    check: "Check",
    file: "Open a text file",
    csv: "Download CSV",
    csvName: "results.csv",
    none: "Paste at least one result code.",
    fileRead: (name) => `Read ${name}.`,
    fileNotRead: (name) => `${name} could not be read: it is not UTF-8 text, or larger than 1 MB.`,
    checked: (students, others) => `${enPlural(students, "code", "codes")} checked` +
      (others ? `, ${enPlural(others, "line", "lines")} not read` : "") + ".",
    caption: (students, groups) => `Results: ${enPlural(students, "student", "students")}, ${enPlural(groups, "exercise", "exercises")}. ` +
      "Marks, question by question: ✓ right, ✗ wrong, – not answered.",
    columns: { name: "Name", score: "Score", marks: "Marks", note: "Note" },
    thisExercise: (d) => `This exercise: ${d}`,
    otherExercise: (d) => `Another exercise: ${d}`,
    anyExercise: (d) => `Exercise: ${d}`,
    score: (right, asked) => `${right} of ${asked}`,
    mark: { true: "right", false: "wrong", null: "not answered" },
    question: (i) => `question ${i}`,
    notThis: "not the exercise in this dialog",
    twice: (lines) => `the same name as on ${lines.length === 1 ? "line" : "lines"} ${lines.join(", ")}`,
    unread: "Lines not read",
    unreadColumns: { line: "Line", text: "What it holds", why: "Why" },
    invalid: "not valid: a character is changed, missing or added, or it is no result code",
    version: (v) => `made by another version of this page (${v === "" ? "unnamed" : v}); check it in that version`,
    unrun: "not valid: its exercise cannot be run on this page",
    csvColumns: { exercise: "Exercise", name: "Name", score: "Score", right: "Right", asked: "Asked", note: "Note", question: (i) => `Q${i}` },
  },
  ko: {
    title: "결과 확인",
    help: "학생들이 보낸 결과 코드를 한 줄에 하나씩 붙여 넣거나(이메일이 여러 줄로 나눈 코드도 하나로 읽습니다) " +
      "코드가 든 텍스트 파일을 여기에 끌어다 놓은 뒤 확인을 누르세요. 점수는 모두 여기서 답을 가지고 페이지의 엔진으로 " +
      "연습 문제를 다시 실행해 계산합니다. 표가 보이는 동안 인쇄하면 표만 인쇄됩니다.",
    codes: "받은 결과 코드",
    check: "확인",
    file: "텍스트 파일 열기",
    csv: "CSV 내려받기",
    csvName: "results.csv",
    none: "결과 코드를 하나 이상 붙여 넣으세요.",
    fileRead: (name) => `${name} 파일을 읽었습니다.`,
    fileNotRead: (name) => `${name} 파일을 읽을 수 없습니다. UTF-8 텍스트가 아니거나 1 MB보다 큽니다.`,
    checked: (students, others) => `코드 ${students}개를 확인했습니다` + (others ? `. 읽지 못한 줄 ${others}개` : "") + ".",
    caption: (students, groups) => `결과: 학생 ${students}명, 연습 문제 ${groups}개. 문제별 채점: ✓ 맞음, ✗ 틀림, – 답하지 않음.`,
    columns: { name: "이름", score: "점수", marks: "채점", note: "비고" },
    thisExercise: (d) => `이 창의 연습 문제: ${d}`,
    otherExercise: (d) => `다른 연습 문제: ${d}`,
    anyExercise: (d) => `연습 문제: ${d}`,
    score: (right, asked) => `${asked}문제 중 ${right}개`,
    mark: { true: "맞음", false: "틀림", null: "답하지 않음" },
    question: (i) => `${i}번 문제`,
    notThis: "이 창의 연습 문제가 아님",
    twice: (lines) => `${lines.join(", ")}번째 줄과 같은 이름`,
    unread: "읽지 못한 줄",
    unreadColumns: { line: "줄", text: "내용", why: "이유" },
    invalid: "유효하지 않음: 글자가 바뀌었거나 빠졌거나 더해졌거나, 결과 코드가 아닙니다",
    version: (v) => `이 페이지의 다른 버전(${v === "" ? "이름 없음" : v})이 만든 코드입니다. 그 버전에서 확인하세요`,
    unrun: "유효하지 않음: 이 페이지에서 그 연습 문제를 실행할 수 없습니다",
    csvColumns: { exercise: "연습 문제", name: "이름", score: "점수", right: "맞음", asked: "문제 수", note: "비고", question: (i) => `${i}번` },
  },
};
