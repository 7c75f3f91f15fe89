// How often each read-heavy path waits for the server, with its reads sent ahead and one by one.
// Over a 20-40 ms link every wait costs that much. The statements themselves are the same either
// way (their text and order are pinned by the tests of each path); here only the waits are counted.
#include "EditorRig.h"
#include "base/ScriptedDialogs.h"

#include <functional>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::EditorRig;

struct Path {
    const char* name;
    std::function<void(EditorRig&)> run;
    int mostAhead; // waits with the reads sent ahead
};

TEST(RoundTripsTest, ReadHeavyPathsWaitOnlyOncePerBurst) {
    TScopedScriptedDialogs dialogs;
    const Path paths[] = {
        {"load CS__ (office)", [](EditorRig& rig) { rig.main->btCONNECTClick(); }, 5},
        {"open CS__1004A (programme rule)", [](EditorRig& rig) { rig.open(QStringLiteral("CS__1004A")); }, 2},
        {"open CS__2010A (old rule, design class)",
         [](EditorRig& rig) { rig.open(QStringLiteral("CS__2010A")); }, 2},
        {"save CS__1004A (update, checks)",
         [&dialogs](EditorRig& rig) {
             rig.open(QStringLiteral("CS__1004A"));
             rig.recorder->clear();
             dialogs->setNextAnswer(QStringLiteral("YES"));
             rig.editor().btSaveEditClick();
         },
         13},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        int waits[2] = {0, 0};
        QStringList sent[2];
        for (const bool ahead : {true, false}) {
            EditorRig rig;
            ASSERT_EDITOR_RIG(rig);
            rig.dm->DBCON().setReadAheadEnabled(ahead);
            rig.recorder->clear();
            path.run(rig);
            waits[ahead] = rig.recorder->exchanges();
            sent[ahead] = rig.recorder->batches();
        }
        EXPECT_EQ(sent[true], sent[false]);
        EXPECT_EQ(waits[false], sent[false].size()) << "one by one, one wait per statement";
        EXPECT_LE(waits[true], path.mostAhead);
        std::printf("%-42s %4lld statements: %4d waits one by one, %3d sent ahead\n", path.name,
                    static_cast<long long>(sent[false].size()), waits[false], waits[true]);
    }
}

} // namespace
} // namespace dudodu
