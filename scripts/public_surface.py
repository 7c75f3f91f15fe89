#!/usr/bin/env python3
"""Prints the public surface of the client's windows: for each window class, how many public members
(functions and data) its header declares and which of them are data. Run from the repository root:

    python3 scripts/public_surface.py [ROOT]

Counts what the class body declares in its public sections (inherited members and Qt's signals are
not counted); an overload counts once per declaration."""
import re
import sys
from pathlib import Path

ROOT = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
WINDOWS = [
    ("src/forms/main/KursplanForm.h", "TfrmKURSPLAN"),
    ("src/forms/main/CourseEditor.h", "TCourseEditor"),
    ("src/forms/main/CourseGrid.h", "TCourseGrid"),
    ("src/app/LoginForm.h", "TfrmLOGIN"),
    ("src/app/UpdateProgForm.h", "Tf_update_prog"),
    ("src/forms/pickers/ClassRoomPicker.h", "TfrmCLASSROOM"),
    ("src/forms/pickers/TeacherPicker.h", "TfrmTeacher"),
    ("src/forms/pickers/TreePickers.h", "TfrmBelong"),
    ("src/forms/pickers/TreePickers.h", "TfrmCrs"),
    ("src/forms/pickers/FeaturesPicker.h", "TFormfeatures"),
    ("src/forms/pickers/RulePicker.h", "TfrmRULE"),
    ("src/forms/main/ClassExpand.h", "TClassExpand"),
    ("src/forms/main/SubjectCodeEdit.h", "TSubjectCodeEdit"),
    ("src/forms/inspection/InspectionForm.h", "TfrmINSPECTION"),
]


def class_body(text, name):
    match = re.search(r"\bclass\s+" + re.escape(name) + r"\b[^;{]*\{", text)
    if not match:
        return None
    depth, start = 1, match.end()
    for i in range(start, len(text)):
        depth += {"{": 1, "}": -1}.get(text[i], 0)
        if depth == 0:
            return text[start:i]
    return None


def public_members(body):
    body = re.sub(r"//[^\n]*", "", body)
    access = "private"  # a class starts private
    members, statement, depth = [], "", 0
    for ch in body:
        if depth > 0:  # skip nested bodies (inline functions, nested classes)
            depth += {"{": 1, "}": -1}.get(ch, 0)
            if depth == 0 and statement.strip():
                members.append((access, statement.strip() + "{}"))
                statement = ""
            continue
        if ch == "{" and "(" in statement or ch == "{" and re.match(r"\s*(struct|class|enum)\b", statement):
            depth = 1
            continue
        statement += ch
        label = re.match(r"\s*(public|protected|private)(\s+slots|\s+Q_SLOTS)?\s*:$", statement)
        if re.match(r"\s*(signals|Q_SIGNALS)\s*:$", statement):
            access, statement = "signals", ""
        elif label:
            access, statement = label.group(1), ""
        elif re.match(r"\s*Q_OBJECT\s*$", statement):
            statement = ""
        elif ch == ";":
            if statement.strip() != ";":
                members.append((access, statement.strip()))
            statement = ""
    result = []
    for access, decl in members:
        if access != "public" or re.match(r"(using|friend|static_assert|enum|struct|class)\b", decl):
            continue
        head = decl.split("=")[0]
        is_function = "(" in head and not re.match(r"\s*std::function", head) or "operator" in head
        name = re.findall(r"[~\w]+(?=\s*(?:\(|=|;|\{|\[|$))", head)
        # a data member may declare several names: int a, b;
        names = [n.strip().split()[-1].lstrip("*&").rstrip(";[]") for n in head.split(",")]
        if is_function:
            names = name[:1]
        elif re.match(r"\s*(static\s+)?(constexpr|const)\b|\s*static\s+const", head):
            names = [n + " (const)" for n in names]  # a constant, not state
        for n in names:
            result.append((n, is_function))
    return result


rows = []
for header, name in WINDOWS:
    path = ROOT / header
    body = class_body(path.read_text(encoding="utf-8"), name) if path.exists() else None
    if body is None:
        rows.append((name, "-", "-", "-", "(not found)"))
        continue
    members = public_members(body)
    functions = [n for n, f in members if f]
    data = [n for n, f in members if not f]
    rows.append((name, str(len(members)), str(len(functions)), str(len(data)), ", ".join(data) or "-"))

header = ("class", "public", "functions", "data", "public data members")
widths = [max(len(r[i]) for r in rows + [header]) for i in range(4)]
print(" | ".join(h.ljust(w) for h, w in zip(header, widths + [0])))
print("-|-".join("-" * w for w in widths + [20]))
for r in rows:
    print(" | ".join(c.ljust(w) for c, w in zip(r, widths + [0])))
