// The facilities database's semester windows and rentals, and the students' course selections.
// Timetable rentals are written exactly as the client's timetable transfer writes them: one master
// row per run of consecutive periods of a room's times, one list row per day of the window on that
// weekday and per rent time.
#include "demo/DemoModel.h"

#include <set>

namespace dudodu::demo {
namespace {

// Draws rent numbers of the form year × 1000000 + semester × 100000 + a random part below 100000,
// so year 113, semester 1 gives 113100000 to 113199999. It redraws until the number has not been
// handed out before.
class RentNumbers {
  public:
    explicit RentNumbers(Rng& rng) : m_rng(rng) {}
    QString next(const Semester& sem) {
        for (;;) {
            const qint64 number =
                qint64(sem.year) * 1000000 + qint64(sem.semester) * 100000 + m_rng.below(100000);
            if (m_used.insert(number).second) return QString::number(number);
        }
    }

  private:
    // A reference into the demo's shared generator, so every draw here shifts the random sequence
    // the later steps see.
    Rng& m_rng;
    // Holds every number handed out. writeRentals uses one instance for all semesters, so numbers
    // stay unique across the whole run.
    std::set<qint64> m_used;
};

// Holds the two prepared inserts: one master row per rental and one list row per date and period.
// Timetable and event rentals share it.
struct RentWriter {
    Inserter master;
    Inserter list;
    explicit RentWriter(sqlite3* db)
        : master(
              db,
              "INSERT INTO GADEP.RMR_Rent_master (rent_no, rent_dept, rent_person, ask_date, con_tel, rem, "
              "room_id_no, rent_date_week, rent_start_date, rent_end_date, rent_start_time, rent_end_time, "
              "room_man, input_date, input_seq, rent_ym, sysrem, SUBJECT_GROUP, rent_status) "
              "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
          list(db, "INSERT INTO GADEP.RMR_Rent_list (room_id_no, rent_date, rent_time, rent_no) VALUES "
                   "(?,?,?,?)") {}
};

// The runs of one class-time list: times in list order on one weekday with rising periods.
std::vector<std::pair<int, std::pair<int, int>>> runsOf(const RoomUse& use) {
    // Times extend the last run only on the same weekday with the next period.
    // (1,3),(1,4),(1,5),(2,3) gives (1,3–5) and (2,3–3). (1,5),(1,3) or a repeated time starts a
    // new run.
    std::vector<std::pair<int, std::pair<int, int>>> runs; // weekday, first, last
    for (const auto& [day, period] : use.times) {
        if (!runs.empty() && runs.back().first == day && runs.back().second.second + 1 == period)
            runs.back().second.second = period;
        else
            runs.push_back({day, {period, period}});
    }
    return runs;
}

void writeTimetableRentals(const Semester& sem, RentWriter& w, RentNumbers& numbers) {
    // The window's days by timetable weekday (Monday 1 … Sunday 7).
    std::vector<QString> days[8];
    // Both window ends are included. Slot 0 stays empty because dayOfWeek counts from 1.
    for (QDate d = sem.start; d <= sem.end; d = d.addDays(1))
        days[d.dayOfWeek()].push_back(dayText(d));
    // Plain concatenation, e.g. 113 and 1 give "1131"; it fills rent_ym here and in the event
    // rentals.
    const QString ym = QString::number(sem.year) + QString::number(sem.semester);
    const QString sysrem = ym + QStringLiteral("課表");
    const QString start = dayText(sem.start), end = dayText(sem.end);
    for (const Offering& o : sem.offerings) {
        if (o.member) continue;
        for (const RoomUse& use : o.rooms) {
            // Only the first time's weekday is checked against 1, so it takes one bad time to skip
            // the whole room use.
            if (use.name.isEmpty() || use.times.empty() || use.times.front().first < 1) continue;
            // Numbers the runs of one room use 1, 2, … in input_seq.
            int seq = 0;
            for (const auto& [day, range] : runsOf(use)) {
                const QString rentNo = numbers.next(sem);
                // Periods shift by 5. The end time is one past the last period: periods 3–5 give
                // start 8, end 11 and list times 8, 9, 10.
                w.master.row({rentNo, "課務組", "課表", o.crDate, "2124", "課表轉檔", use.room,
                              rentWeekdayOf(day), start, end, range.first + 5, range.second + 6, "qv",
                              o.crDate, ++seq, ym, sysrem, o.group, "核准"});
                // One row for every date in the window on that weekday and every period of the
                // run.
                for (const QString& date : days[day])
                    for (int t = range.first + 5; t <= range.second + 5; ++t)
                        w.list.row({use.room, date, t, rentNo});
            }
        }
    }
}

// Rentals of lecture halls and classrooms for events; some cancelled, some on the timetable's
// times of the design semester so that the room-rental check has something to report.
void writeEventRentals(Demo& demo, const Semester& sem, RentWriter& w, RentNumbers& numbers) {
    static const char* const remarks[] = {"研討會", "演講", "社團活動",  "系學會活動",
                                          "補課",   "考試", "招生說明會"};
    Rng& rng = demo.rng;
    const QString ym = QString::number(sem.year) + QString::number(sem.semester);
    const int windowDays = int(sem.start.daysTo(sem.end));
    // Writes one rental that repeats weekly from first. Its end time, startPeriod + length + 5, is
    // exclusive as in the timetable rows. Start 2, length 3 gives list times 7–9 and end 10.
    auto write = [&](const Room& room, const QDate& first, int weeks, int startPeriod, int length,
                     bool approved) {
        const QString rentNo = numbers.next(sem);
        const Unit& unit = demo.units[size_t(rng.below(int(demo.units.size())))];
        const Teacher& person = rng.pick(demo.teachers);
        const QDate last = first.addDays(7 * (weeks - 1));
        // The request time falls 3 to 30 days before the first rented day.
        const QString asked = timeText(first.addDays(-rng.between(3, 30)), rng.between(8 * 60, 17 * 60));
        w.master.row({rentNo, unit.name, person.name, asked, QString::number(rng.between(1000, 9999)),
                      remarks[rng.below(int(std::size(remarks)))], room.id, rentWeekday(first),
                      dayText(first), dayText(last), startPeriod + 5, startPeriod + length + 5, "總務處",
                      asked, 1, ym, "", nullptr, approved ? "核准" : "取消"});
        for (int week = 0; week < weeks; ++week)
            for (int t = startPeriod + 5; t < startPeriod + length + 5; ++t)
                w.list.row({room.id, dayText(first.addDays(7 * week)), t, rentNo});
    };

    const int events = demo.scaled(400, 20);
    for (int e = 0; e < events; ++e) {
        // The last four rooms are the places without a room of their own, which buildPeople
        // appends last, so events never use them.
        const Room& room = demo.rooms[size_t(rng.below(int(demo.rooms.size()) - 4))];
        const QDate first = sem.start.addDays(rng.between(0, windowDays));
        // One event in five repeats for several weeks, capped so the last week stays in the
        // window. With 20 days left the cap is 1 + 20/7 = 3, so the last day is first + 14.
        const int weeks =
            rng.chance(0.2) ? std::min(rng.between(2, 6), 1 + int(first.daysTo(sem.end) / 7)) : 1;
        const int length = rng.between(1, 4);
        // Starts are drawn up to 17 − length so the rental ends by period 16.
        write(room, first, weeks, rng.between(1, 16 - length + 1), length, !rng.chance(0.15));
    }
    // The clashing rentals are only made for the semester being designed.
    if (sem.year != kDesignYear || sem.semester != kDesignSemester) return;
    const int clashes = demo.scaled(30, 3);
    // The try limit ends the loop even when too few offerings qualify.
    for (int c = 0, tries = 0; c < clashes && tries < 1000; ++tries) {
        const Offering& o = sem.offerings[size_t(rng.below(int(sem.offerings.size())))];
        if (o.member || o.status != 2 || o.rooms.empty() || o.rooms[0].room <= 0) continue;
        const auto [day, period] = o.rooms[0].times.front();
        const auto room = std::find_if(demo.rooms.begin(), demo.rooms.end(),
                                       [&](const Room& r) { return r.id == o.rooms[0].room; });
        // Moves to the first date on the offering's weekday, then 1 to 15 weeks on. A Wednesday
        // start and a Monday class give 5 days plus 7 × k.
        const QDate first = sem.start.addDays((day - sem.start.dayOfWeek() + 7) % 7 + 7 * rng.between(1, 15));
        // One approved period at the offering's own first time, so it overlaps that room's
        // timetable rental.
        write(*room, first, 1, period, 1, true);
        ++c;
    }
}

} // namespace

// For each semester, writes its window and then its timetable and event rentals. The one
// RentNumbers keeps rent numbers unique across all semesters.
void writeRentals(Demo& demo) {
    Inserter window(demo.db, "INSERT INTO GADEP.RMR_YEARSEME (YEAR, SEME, SDATE, EDATE) VALUES (?,?,?,?)");
    RentWriter writer(demo.db);
    RentNumbers numbers(demo.rng);
    for (const Semester& sem : demo.semesters) {
        window.row({sem.year, sem.semester, dayText(sem.start), dayText(sem.end)});
        writeTimetableRentals(sem, writer, numbers);
        writeEventRentals(demo, sem, writer, numbers);
        // Each semester adds 0.05 after 0.7, so the third semester reports 0.85.
        demo.progress(0.7 + 0.05 * double(&sem - demo.semesters.data() + 1),
                      QStringLiteral("講堂借用 %1-%2").arg(sem.year).arg(sem.semester));
    }
}

void writeSelections(Demo& demo) {
    Inserter current(demo.db,
                     "INSERT INTO VELM_DBASE.SUBJSELE_CURRENT (rsele_serno, year, semester, student_id, "
                     "subject_id, rsubj_serno, sorder, sub_score) VALUES (?,?,?,?,?,?,?,?)");
    Inserter history(demo.db,
                     "INSERT INTO VELM_DBASE.SUBJSELE_HISTORY (rsele_serno, year, semester, student_id, "
                     "subject_id, rsubj_serno, sorder, sub_score) VALUES (?,?,?,?,?,?,?,?)");
    Rng& rng = demo.rng;
    // One serial runs through both tables and all semesters.
    qint64 serial = 1;
    for (const Semester& sem : demo.semesters) {
        // Past semesters are graded history; the running one is current; of the semester being
        // designed only a few offerings already have (pre-)selections.
        const bool past = sem.year < kDesignYear;
        const bool designing = sem.year == kDesignYear && sem.semester == kDesignSemester;
        // Years before the design year go to history. Every semester of the design year goes to
        // current, the one being designed included.
        Inserter& target = past ? history : current;
        for (const Offering& o : sem.offerings) {
            // Cancelled offerings keep the selections made before they were cancelled, ungraded.
            if ((o.status == 1 && !rng.chance(0.4)) || (designing && !rng.chance(0.03))) continue;
            const Subject& s = demo.subjects[size_t(o.subject)];
            const Unit& u = demo.units[size_t(o.unit)];
            const bool graduate = s.cls == 'M' || s.cls == 'W' || s.cls == 'P';
            // Duplicate draws below are dropped, not redrawn, so the offering may end with fewer
            // than wanted rows.
            const int wanted = std::min(o.limit, graduate ? rng.between(2, 15) : rng.between(5, 45));
            const char prefix = s.cls == 'P' ? '8' : graduate ? '6' : '4';
            // Undergraduates entered grade − 1 years back (year 113, grade 3 gives 111). Graduates
            // entered this year or the year before.
            const int entry = sem.year - (graduate ? rng.below(2) : std::max(0, s.grade - 1));
            std::set<int> taken;
            for (int k = 0; k < wanted; ++k) {
                const int number = rng.between(1, 180);
                if (!taken.insert(number).second) continue;
                // Prefix '4', entry 111, depSer 1234 (kept as 34) and number 7 give "411134007".
                const QString student = QStringLiteral("%1%2%3%4")
                                            .arg(QLatin1Char(prefix))
                                            .arg(entry)
                                            .arg(u.depSer % 100, 2, 10, QLatin1Char('0'))
                                            .arg(number, 3, 10, QLatin1Char('0'));
                QString score;
                // Cancelled offerings and the semester being designed stay ungraded. Past
                // semesters are graded except 7%, and other current semesters only 5%. Ungraded
                // rows keep an empty score.
                if (o.status != 1 && (past ? !rng.chance(0.07) : (!designing && rng.chance(0.05))))
                    score = QString::number(rng.between(40, 99));
                target.row({serial++, sem.year, sem.semester, student, o.subjectId, o.serial,
                            rng.between(1, 15), score});
            }
        }
    }
}

} // namespace dudodu::demo
