// The song view's render state: no re-entry, the temporary capo command.
#include "view/RefreshState.h"

#include "view/ColumnChoice.h"

#include <gtest/gtest.h>

TEST(RefreshState, ARefreshAskedForDuringOneRunsOnceAfterIt) {
    RefreshState state;
    int renders = 0;
    int depth = 0;
    int deepest = 0;
    std::function<void()> render = [&] {
        ++renders;
        ++depth;
        deepest = std::max(deepest, depth);
        if (renders == 1) {
            // A look change, a key change and a row change arrive while the first render runs.
            state.run(render);
            state.run(render);
            state.run(render);
        }
        --depth;
    };
    state.run(render);
    EXPECT_EQ(renders, 2);
    EXPECT_EQ(deepest, 1);
    EXPECT_FALSE(state.running());
}

TEST(RefreshState, TheCapoIsOffForOneRenderOnly) {
    RefreshState state;
    EXPECT_TRUE(state.takeCapoSwitch());
    state.capoOffOnce();
    EXPECT_FALSE(state.takeCapoSwitch());
    EXPECT_TRUE(state.takeCapoSwitch());
}

TEST(ColumnChoice, CommandsWinOnceThenTheSongDecides) {
    ColumnChoice choice(ColumnChoice::fromSettings(true, false));
    struct Case {
        QString sloupce;
        Columns expected;
    };
    for (const Case& c :
         {Case{"1", Columns::One}, Case{"2", Columns::Two}, Case{"3", Columns::TwoAlways},
          Case{"", Columns::Two}, Case{"x", Columns::Two}, Case{"0", Columns::Two}})
        EXPECT_EQ(choice.NastavSloupce(c.sloupce), c.expected) << c.sloupce.toStdString();
    choice.command(Columns::One);
    EXPECT_EQ(choice.NastavSloupce("2"), Columns::One); // the command's own render
    EXPECT_EQ(choice.NastavSloupce("2"), Columns::Two); // then the song again
    EXPECT_EQ(choice.NastavSloupce(""), Columns::One);  // the remembered command
    EXPECT_EQ(ColumnChoice::fromSettings(false, true), Columns::TwoAlways);
}
