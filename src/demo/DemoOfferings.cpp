// Four semesters of offerings: each offered subject gets a class, teachers, rooms and weekly times
// without collisions; then a few combined classes and a few genuine collisions (one room or one
// teacher in two groups at the same time) are made for the inspections to find.
#include "demo/DemoModel.h"

#include <algorithm>
#include <set>

namespace dudodu::demo {
namespace {

// Each weekday 1..7 is used directly as an index, so slot 0 of every row is never set. One person
// or room therefore takes 8 words of occupancy.
constexpr int kDays = 8; // weekday 1..7

// Busy periods of rooms or teachers: one bit per period, per weekday.
class Occupancy {
  public:
    // Allocates one 32-bit word per weekday slot for each of count rooms or teachers, all
    // initially free. The who index passed later is a position in demo.rooms or demo.teachers, not
    // a room id or teacher number.
    explicit Occupancy(size_t count) : m_bits(count * kDays, 0) {}
    // Returns true when none of the periods first .. first+length-1 on that day is taken.
    bool free(size_t who, int day, int first, int length) const {
        return !(m_bits[who * kDays + size_t(day)] & mask(first, length));
    }
    // ORs the periods in. There is no release, so a booking lasts for the whole semester, and
    // taking the same periods twice leaves them unchanged.
    void take(size_t who, int day, int first, int length) {
        m_bits[who * kDays + size_t(day)] |= mask(first, length);
    }

  private:
    // For example, first = 5 and length = 3 gives 0b111 << 5, which is bits 5, 6 and 7. runsFor
    // keeps first at most 14 and length at most 4, so the mask stays within the 32 bits.
    static quint32 mask(int first, int length) { return ((1u << length) - 1u) << first; }
    std::vector<quint32> m_bits;
};

struct Run {
    int day, first, length;
};

// Builds one semester's offerings in place. All collision checks run against this builder's own
// occupancy, so they apply within one semester only. firstHalfSerials maps subject indices to the
// term text recorded by the previous first-semester builder.
class SemesterBuilder {
  public:
    SemesterBuilder(Demo& demo, Semester& semester, const std::map<int, QString>& firstHalfSerials)
        : m_demo(demo), m_sem(semester), m_rooms(demo.rooms.size()), m_teachers(demo.teachers.size()),
          m_firstHalf(firstHalfSerials), m_isFirstHalf(demo.subjects.size(), false) {
        // A subject is a first half when some other subject names it as its partner.
        for (const Subject& s : demo.subjects)
            if (s.partner >= 0) m_isFirstHalf[size_t(s.partner)] = true;
    }

    // Every random draw happens in a fixed order: subjects in catalogue order, then combined
    // classes, then collisions. Both later steps edit the finished list, so they must run last.
    void build() {
        for (size_t i = 0; i < m_demo.subjects.size(); ++i) {
            const Subject& s = m_demo.subjects[i];
            if (s.semester != 0 && s.semester != m_sem.semester) continue;
            // Special subjects are always offered and consume no draw, because the condition
            // short-circuits. Other subjects are skipped 7% of the time.
            if (!s.special && !m_demo.rng.chance(0.93)) continue;
            // Expanded sections are numbered 1..sections. Section 0 means a single offering whose
            // code keeps the suffix 'A'.
            if (s.sections > 1) {
                for (int k = 0; k < s.sections; ++k)
                    addOffering(int(i), k + 1);
            } else {
                addOffering(int(i), 0);
            }
        }
        makeCombinedClasses();
        makeCollisions();
    }

    std::map<int, QString> firstHalves() const { return m_servedFirstHalves; }

  private:
    // Builds the serial as year × 1000000 + semester × 100000 + a draw below 100000. For example,
    // 114, 2 and 4321 give 114204321. The prefix keeps serials of different semesters apart, and
    // the set rejects repeats within this semester.
    qint64 newSerial() {
        for (;;) {
            const qint64 serial =
                qint64(m_sem.year) * 1000000 + qint64(m_sem.semester) * 100000 + m_demo.rng.below(100000);
            if (m_serials.insert(serial).second) return serial;
        }
    }

    void addOffering(int subjectIndex, int section) {
        Rng& rng = m_demo.rng;
        const Subject& s = m_demo.subjects[size_t(subjectIndex)];
        const Unit& u = m_demo.units[size_t(s.unit)];
        const ClassNode* cls = subjectClass(m_demo, s, m_sem.year);
        // When no class exists for the year, the subject is left out of this semester and no
        // serial is drawn.
        if (!cls) return;
        Offering o;
        // An offering starts as the head of its own group. Only makeCombinedClasses moves it into
        // another group.
        o.serial = o.group = newSerial();
        o.year = m_sem.year;
        o.semester = m_sem.semester;
        o.unit = s.unit;
        o.subject = subjectIndex;
        o.depyrCode = cls->code;
        o.crsDepyr = cls->code;
        o.subjKind = QString(QLatin1Char(cls->dtype));
        o.workPlace = subjectWorkPlace(s, u);
        o.subjectId = s.code();
        o.name = s.name;
        if (section > 0) {
            // Two-letter section suffix: section 1 gives "AA", section 2 gives "AB", and section
            // 27 gives "BA".
            const QString suffix = QString(QLatin1Char(char('A' + (section - 1) / 26))) +
                                   QLatin1Char(char('A' + (section - 1) % 26));
            o.subjectId = s.base + suffix;
            o.name += suffix;
            o.isExpand = 1;
        }
        // The ending 'Z' is chosen for one work-place value and '0' for every other.
        o.subjectIdSec =
            s.base + (o.workPlace == QStringLiteral("碩專") ? QLatin1Char('Z') : QLatin1Char('0'));
        o.englishName = s.englishName;
        o.must = s.must;
        o.credit = s.credit;
        o.hours = s.hours;
        o.lab = s.lab;
        o.salary = s.salary;
        o.eval = s.eval;
        o.epField = s.epType;
        o.belong = u.code;
        o.belongDepyr = cls->code;
        setLimit(o, s, u);
        // Value 1 is drawn with probability 5% for bachelor classes and 15% for other classes.
        // Otherwise the value is 2.
        o.semeEng = rng.chance(cls->dtype == 'B' ? 0.05 : 0.15) ? 1 : 2;

        // New-style rules take their programme and relation from ruleLinks for this year. Without
        // a link, programId stays -1 and ruleRel stays "0". Old-style rules instead store
        // prerequisites by subject name, with the legacy rule year.
        if (s.sysno >= 0) {
            o.subjectSysno = s.sysno;
            const auto link = m_demo.ruleLinks.find({m_sem.year, s.sysno});
            if (link != m_demo.ruleLinks.end()) {
                o.programId = link->second.first;
                o.ruleRel = QString::number(link->second.second);
            }
            o.preDepyr = cls->code;
            o.fromYear = m_sem.year;
        } else {
            o.preDepyr = u.code;
            o.fromYear = kLegacyRuleYear;
            for (int p : s.prerequisites)
                o.oldPrerequisites << m_demo.subjects[size_t(p)].name;
        }
        o.fromDep = u.code;

        // Served class: now and then another unit's bachelor class.
        if (cls->dtype == 'B' && u.kind == UnitKind::Department && rng.chance(0.06)) {
            // The other unit is drawn from all units. The offering keeps its own class when the
            // draw lands on itself, on a non-department, or on a unit without a bachelor "01"
            // class that year.
            const Unit& other = m_demo.units[size_t(rng.below(int(m_demo.units.size())))];
            const ClassNode* served = other.classOf(m_sem.year, 'B', QStringLiteral("01"));
            if (served && other.code != u.code && other.kind == UnitKind::Department) {
                o.belong = other.code;
                o.belongDepyr = served->code;
                o.note = QStringLiteral("支援") + other.name + served->name;
            }
        } else if (rng.chance(0.04)) {
            o.note =
                rng.chance(0.5) ? QStringLiteral("限本系學生修習") : QStringLiteral("第一次上課請攜帶講義");
        }

        // Year-long subjects: the first half links to itself, the second half to the first.
        o.termId = QStringLiteral("0");
        o.term = QString::number(o.serial);
        // First halves are recorded only in semester 1. A second half whose first half was skipped
        // keeps termId "0" and its own serial.
        if (m_isFirstHalf[size_t(subjectIndex)] && m_sem.semester == 1) {
            o.termId = QStringLiteral("1");
            m_servedFirstHalves[subjectIndex] = o.term;
        } else if (s.partner >= 0) {
            const auto first = m_firstHalf.find(s.partner);
            if (first != m_firstHalf.end()) {
                o.termId = QStringLiteral("2");
                o.term = first->second;
            }
        }
        if (!s.sui.isEmpty()) {
            o.flagS = o.flagU = QStringLiteral("T");
            o.flagI = s.sui == QLatin1String("SUI") ? QStringLiteral("T") : QStringLiteral("F");
        }
        // Sphere ids are 1-based positions in demo.spheres, and 0 means none.
        for (int sphere : s.spheres)
            if (sphere)
                o.fields.push_back({QString::number(sphere), m_demo.spheres[size_t(sphere - 1)].second});
        // Placement comes last because room candidates depend on the limit, and isEval depends on
        // how many teachers were placed.
        chooseStatus(o, s, u);
        setDates(o, u);
        addFeatured(o);
        placeTeachersAndRooms(o, s, u, *cls);
        o.isEval = (o.teachers.size() >= 3 || o.salary == 3 || o.salary == 4 || o.salary == 8) ? 2 : 1;
        m_sem.offerings.push_back(std::move(o));
    }

    // The first chance is drawn even for special subjects. Limit 999 is the no-limit value that
    // roomCandidates skips capacity checks for. For other units, 10 + 5 × below(5) gives 10, 15,
    // 20, 25 or 30.
    void setLimit(Offering& o, const Subject& s, const Unit& u) {
        Rng& rng = m_demo.rng;
        if (rng.chance(0.45) || s.special) {
            o.subjMode = QStringLiteral("0");
            o.limit = 999;
            return;
        }
        o.subjMode = QString::number(rng.between(1, 13));
        static const int bachelor[] = {40, 50, 60, 60, 70, 80, 100, 120};
        if (u.kind == UnitKind::GeneralEd)
            o.limit = u.code == QLatin1String("LC__") ? 35 : u.code == QLatin1String("PEC_") ? 40 : 100;
        else if (s.cls == 'B' || s.cls == 'E')
            o.limit = bachelor[rng.below(int(std::size(bachelor)))];
        else
            o.limit = 10 + 5 * rng.below(5);
    }

    // A single uniform draw r is compared against cumulative thresholds. For example, r = 0.07
    // gives 4 for a general-education unit. For a first-year bachelor subject in semester 1 of
    // another unit, the same r gives 5.
    void chooseStatus(Offering& o, const Subject& s, const Unit& u) {
        Rng& rng = m_demo.rng;
        const double r = rng.unit();
        o.status = 2;
        if (r < 0.04)
            o.status = 1;
        else if (r < 0.06)
            o.status = 3;
        else if (r < 0.075 && u.kind == UnitKind::GeneralEd)
            o.status = 4;
        else if (m_sem.semester == 1 && s.cls == 'B' && s.grade == 1 && r < 0.3)
            o.status = 5;
    }

    // The creation day falls 60–120 days before the semester starts, at a minute of the day
    // between 480 and 1020. 25% of offerings also get a modification 1–40 days later.
    void setDates(Offering& o, const Unit& u) {
        Rng& rng = m_demo.rng;
        const QDate created = m_sem.start.addDays(-rng.between(60, 120));
        o.crDate = timeText(created, rng.between(8 * 60, 17 * 60));
        o.crUser = rng.chance(0.3) ? QStringLiteral("office") : u.code;
        if (rng.chance(0.25)) {
            o.mdDate = timeText(created.addDays(rng.between(1, 40)), rng.between(8 * 60, 17 * 60));
            o.mdUser = rng.chance(0.5) ? QStringLiteral("office") : u.code;
        }
    }

    // The index 8 used here requires featuredItems to hold at least nine entries whenever it is
    // non-empty. Item 8 gets an extra 35% weight, and only item 8 brings sub-items. Repeated picks
    // are skipped, so the lists may come out shorter than the drawn counts.
    void addFeatured(Offering& o) {
        Rng& rng = m_demo.rng;
        if (!rng.chance(0.06) || m_demo.featuredItems.empty()) return;
        const int count = rng.between(1, 2);
        for (int k = 0; k < count; ++k) {
            const QString item = rng.chance(0.35) ? m_demo.featuredItems[8] : rng.pick(m_demo.featuredItems);
            if (!o.featured.contains(item)) o.featured << item;
        }
        if (o.featured.contains(m_demo.featuredItems[8])) {
            const int subs = rng.between(1, 3);
            for (int k = 0; k < subs; ++k) {
                const QString sub = rng.pick(m_demo.featuredSubItems);
                if (!o.featuredSub.contains(sub)) o.featuredSub << sub;
            }
        }
    }

    // Teachers of the unit (a college's courses are taught by its departments' teachers).
    std::vector<int> teacherPool(const Unit& u) const {
        std::vector<int> pool = u.teachers;
        if (u.kind == UnitKind::College) {
            const int self = m_demo.unitIndex(u.code);
            for (const Unit& d : m_demo.units)
                if (d.college == self) pool.insert(pool.end(), d.teachers.begin(), d.teachers.end());
        }
        return pool;
    }

    // The number of periods is the rounded hours plus lab periods, using 2 when that sum is 0. Up
    // to 3 periods form one run, 4 become 2 + 2, 5 becomes 3 + 2, and 9 becomes 3 + 6, whose
    // second run is capped at 4. Evening classes use periods 11..14 on weekdays, or periods 1–8 on
    // Saturday for "WS". Day classes start only at the allowed starts for their length.
    std::vector<Run> runsFor(const Offering& o, const Subject& s, const ClassNode& cls) {
        Rng& rng = m_demo.rng;
        int total = int(o.hours + 0.5) + o.lab;
        if (total <= 0) total = 2;
        std::vector<int> lengths;
        if (total <= 3)
            lengths = {total};
        else if (total == 4)
            lengths = {2, 2};
        else
            lengths = {3, total - 3};
        const bool evening = cls.s1class == QLatin1String("WS") || cls.s1class == QLatin1String("TA");
        std::vector<Run> runs;
        for (int length : lengths) {
            Run r{};
            r.length = std::min(length, 4);
            if (evening) {
                const bool saturday = cls.s1class == QLatin1String("WS") && rng.chance(0.4);
                r.day = saturday ? 6 : rng.between(1, 5);
                r.first = saturday ? rng.between(1, 8 - r.length + 1) : rng.between(11, 14 - r.length + 1);
            } else {
                static const std::vector<int> starts[] = {
                    {}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 5, 6, 7, 8}, {1, 2, 5, 6, 7}, {1, 5, 6}};
                r.day = rng.between(1, 5);
                r.first = rng.pick(starts[r.length]);
            }
            for (const Run& other : runs)
                if (other.day == r.day) r.day = r.day % 5 + 1; // two runs of a subject fall on different days
            runs.push_back(r);
        }
        Q_UNUSED(s);
        return runs;
    }

    // An empty list (a teacher still to be hired) is always free, so such runs depend on rooms
    // alone.
    bool teachersFree(const std::vector<size_t>& teachers, const Run& r) const {
        for (size_t t : teachers)
            if (!m_teachers.free(t, r.day, r.first, r.length)) return false;
        return true;
    }

    // Rooms of the right kind and size, on the unit's campus or on any campus.
    std::vector<int> roomCandidates(const Offering& o, const Subject& s, const Unit& u,
                                    bool anyCampus) const {
        std::vector<int> candidates;
        for (size_t i = 0; i < m_demo.rooms.size(); ++i) {
            const Room& room = m_demo.rooms[i];
            if (room.kind != s.roomKind || room.kind == 3) continue;
            if (!anyCampus && room.location != u.location && room.kind != 2) continue;
            if (o.limit < 999 && room.capacity > 0 && room.capacity < o.limit) continue;
            candidates.push_back(int(i));
        }
        if (candidates.empty())
            for (size_t i = 0; i < m_demo.rooms.size(); ++i)
                if (m_demo.rooms[i].kind == 0) candidates.push_back(int(i));
        return candidates;
    }

    // A free candidate for the run, looked for from a random place on; -1 when all are taken.
    int findRoom(const std::vector<int>& candidates, const Run& r, int preferred) {
        if (preferred >= 0 && m_rooms.free(size_t(preferred), r.day, r.first, r.length)) return preferred;
        const size_t offset = size_t(m_demo.rng.below(int(candidates.size())));
        for (size_t k = 0; k < candidates.size(); ++k) {
            const int room = candidates[(offset + k) % candidates.size()];
            if (m_rooms.free(size_t(room), r.day, r.first, r.length)) return room;
        }
        return -1;
    }

    void placeTeachersAndRooms(Offering& o, const Subject& s, const Unit& u, const ClassNode& cls) {
        Rng& rng = m_demo.rng;
        // Teacher count is 1, 2 or 3 with probabilities 84%, 13% and 3%. Repeated draws are
        // dropped, so fewer teachers than the count may be chosen.
        const std::vector<int> pool = teacherPool(u);
        int teacherCount = 1;
        const double r = rng.unit();
        if (r < 0.03)
            teacherCount = 3;
        else if (r < 0.16)
            teacherCount = 2;
        const bool toBeHired = rng.chance(0.015) || pool.empty();
        auto drawTeachers = [&] {
            std::vector<size_t> chosen;
            for (int k = 0; !toBeHired && k < teacherCount; ++k) {
                const size_t t = size_t(rng.pick(pool));
                if (std::find(chosen.begin(), chosen.end(), t) == chosen.end()) chosen.push_back(t);
            }
            return chosen;
        };
        if (s.special) {
            // The special weekday goes in with period -1 and never touches occupancy, so special
            // offerings cannot collide.
            o.rooms.push_back({-1, QStringLiteral("其他"), 3, {{s.special, -1}}});
            setTeachers(o, drawTeachers());
            return;
        }
        const std::vector<int> local = roomCandidates(o, s, u, false);
        const std::vector<int> wide = roomCandidates(o, s, u, true);
        std::vector<size_t> chosen;
        std::vector<Run> runs;
        std::vector<int> rooms;
        bool placed = false;
        // Each attempt redraws both the teachers and the times. The first 60 attempts look only at
        // rooms on the unit's campus, and the remaining 90 look at every campus.
        for (int attempt = 0; attempt < 150 && !placed; ++attempt) {
            chosen = drawTeachers();
            runs = runsFor(o, s, cls);
            placed = std::all_of(runs.begin(), runs.end(),
                                 [&](const Run& run) { return teachersFree(chosen, run); });
            rooms.clear();
            for (size_t k = 0; placed && s.roomKind != 3 && k < runs.size(); ++k) {
                const int room =
                    findRoom(attempt < 60 ? local : wide, runs[k], rooms.empty() ? -1 : rooms.back());
                placed = room >= 0;
                rooms.push_back(room);
            }
        }
        if (!placed) { // a crowded campus: the last try's rooms, taken or not (a rare accidental collision)
            if (s.roomKind != 3) rooms.assign(runs.size(), local.front());
        }
        setTeachers(o, chosen);
        assignRooms(o, runs, rooms);
        // Occupancy is taken even after a failed placement, so a forced room blocks later
        // offerings just like a free one.
        for (size_t k = 0; k < runs.size(); ++k) {
            for (size_t t : chosen)
                m_teachers.take(t, runs[k].day, runs[k].first, runs[k].length);
            if (!rooms.empty()) m_rooms.take(size_t(rooms[k]), runs[k].day, runs[k].first, runs[k].length);
        }
    }

    void setTeachers(Offering& o, const std::vector<size_t>& chosen) {
        o.teachers.clear();
        for (size_t t : chosen)
            o.teachers.push_back({m_demo.teachers[t].number, m_demo.teachers[t].name});
        // Placeholder number -1 marks that no teacher was chosen. makeCollisions skips offerings
        // whose first teacher has this number.
        if (o.teachers.empty()) o.teachers.push_back({-1, QStringLiteral("待聘")});
    }

    // One class-time list per room, its times weekday by weekday, periods ascending (as the
    // classroom picker adds them).
    void assignRooms(Offering& o, const std::vector<Run>& runs, const std::vector<int>& rooms) {
        for (size_t k = 0; k < runs.size(); ++k) {
            RoomUse* use = nullptr;
            if (rooms.empty()) { // a place typed as free text
                if (o.rooms.empty()) o.rooms.push_back({-1, QStringLiteral("實習學校"), 3, {}});
                use = &o.rooms.front();
            } else {
                const Room& room = m_demo.rooms[size_t(rooms[k])];
                for (RoomUse& existing : o.rooms)
                    if (existing.room == room.id) use = &existing;
                if (!use) {
                    o.rooms.push_back({room.id, room.name, room.location, {}});
                    use = &o.rooms.back();
                }
            }
            for (int p = 0; p < runs[k].length; ++p)
                use->times.push_back({runs[k].day, runs[k].first + p});
        }
        for (RoomUse& use : o.rooms)
            std::sort(use.times.begin(), use.times.end());
    }

    // This excludes special offerings and free-text places (room -1, period -1), unopened
    // offerings, group members and expanded sections. The later edits therefore only touch
    // ordinary rows that have a room-master room.
    bool plain(const Offering& o) const {
        return o.status == 2 && !o.member && o.group == o.serial && !o.rooms.empty() && o.rooms[0].room > 0 &&
               o.rooms[0].times[0].first > 0 && o.isExpand == 2;
    }

    // Each call makes up to tries random draws and returns -1 when none hits an untouched plain
    // offering.
    int pickPlain(int tries = 50) {
        for (int k = 0; k < tries; ++k) {
            const int i = m_demo.rng.below(int(m_sem.offerings.size()));
            if (plain(m_sem.offerings[size_t(i)]) && !m_touched.count(i)) return i;
        }
        return -1;
    }

    // Offerings of one unit for different classes taught together: the others join the first's group.
    void makeCombinedClasses() {
        const int groups = m_demo.scaled(25, 2);
        for (int g = 0; g < groups; ++g) {
            const int head = pickPlain();
            if (head < 0) return;
            const int members = m_demo.rng.chance(0.3) ? 2 : 1;
            int joined = 0;
            for (int k = 0; k < 200 && joined < members; ++k) {
                const int i = m_demo.rng.below(int(m_sem.offerings.size()));
                Offering& m = m_sem.offerings[size_t(i)];
                const Offering& h = m_sem.offerings[size_t(head)];
                if (i == head || !plain(m) || m_touched.count(i) || m.unit != h.unit) continue;
                m.group = h.group;
                m.member = true;
                m.teachers.clear();
                m.rooms.clear();
                m.fields.clear();
                m.oldPrerequisites.clear();
                m_touched.insert(i);
                ++joined;
            }
            m_touched.insert(head);
        }
    }

    // Each round is tried scaled(12, 2) times. Offering y takes x's first room and times,
    // replacing all of y's rooms. Offering b gets a's first teacher and a's times but keeps its
    // own room, so the teacher is double-booked. This teacher case is skipped when the rooms
    // coincide, which would make it a room collision instead.
    void makeCollisions() {
        const int count = m_demo.scaled(12, 2);
        for (int c = 0; c < count; ++c) {
            // One room at the same time in two groups.
            const int x = pickPlain(), y = pickPlain();
            if (x >= 0 && y >= 0 && x != y) {
                m_sem.offerings[size_t(y)].rooms = {m_sem.offerings[size_t(x)].rooms[0]};
                m_touched.insert(x);
                m_touched.insert(y);
            }
            // One teacher at the same time in two rooms.
            const int a = pickPlain(), b = pickPlain();
            if (a < 0 || b < 0 || a == b) continue;
            Offering& first = m_sem.offerings[size_t(a)];
            Offering& second = m_sem.offerings[size_t(b)];
            if (first.teachers[0].first < 0 || first.rooms[0].room == second.rooms[0].room) continue;
            RoomUse use = second.rooms[0];
            use.times = first.rooms[0].times;
            second.rooms = {use};
            second.teachers[0] = first.teachers[0];
            // The list is cut to one teacher when the second teacher is the one just copied, so
            // that teacher is never listed twice.
            if (second.teachers.size() > 1 && second.teachers[1].first == first.teachers[0].first)
                second.teachers.resize(1);
            m_touched.insert(a);
            m_touched.insert(b);
        }
    }

    Demo& m_demo;
    Semester& m_sem;
    // Indexed by position in demo.rooms and demo.teachers.
    Occupancy m_rooms, m_teachers;
    // Refers to the caller's map, which must outlive the builder. buildOfferings only replaces the
    // map after the builder has finished.
    const std::map<int, QString>& m_firstHalf;
    std::vector<bool> m_isFirstHalf;
    std::map<int, QString> m_servedFirstHalves;
    std::set<qint64> m_serials;
    // Indices already used for a combined class or a collision. Each offering is altered by at
    // most one of these steps.
    std::set<int> m_touched;
};

// Monday on or after the given day.
QDate mondayFrom(const QDate& day) {
    // (8 - dayOfWeek) % 7 gives 0 for Monday (1), 1 for Sunday (7) and 6 for Tuesday (2).
    return day.addDays((8 - day.dayOfWeek()) % 7);
}

} // namespace

void buildOfferings(Demo& demo) {
    // The year numbers are offset: year + 1911 gives the calendar year of the autumn start, and
    // year + 1912 gives the calendar year of the spring start.
    const std::pair<int, int> terms[] = {{114, 1}, {114, 2}, {115, 1}, {115, 2}};
    std::map<int, QString> firstHalves;
    for (const auto& [year, semester] : terms) {
        Semester sem;
        sem.year = year;
        sem.semester = semester;
        // Semester 1 from mid-September to mid-January, semester 2 from mid-February to late June.
        sem.start =
            semester == 1 ? mondayFrom(QDate(year + 1911, 9, 14)) : mondayFrom(QDate(year + 1912, 2, 16));
        // 17 × 7 + 4 = 123 days, which leads from the starting Monday to the Friday of the
        // eighteenth week.
        sem.end = sem.start.addDays(17 * 7 + 4);
        demo.semesters.push_back(std::move(sem));
        // The semester is pushed before it is built. The reference stays valid because nothing is
        // added to semesters while this builder runs.
        SemesterBuilder builder(demo, demo.semesters.back(), firstHalves);
        builder.build();
        // The map is replaced only after a first semester, so each second semester links to the
        // first halves of its own year.
        if (semester == 1) firstHalves = builder.firstHalves();
        // Progress goes 0.35, 0.45, 0.55, 0.65 across the four semesters.
        demo.progress(0.25 + 0.1 * double(demo.semesters.size()),
                      QStringLiteral("開課資料 %1-%2").arg(year).arg(semester));
    }
}

} // namespace dudodu::demo
