// The song view's render state: no re-entry, the temporary capo command.
#include "view/RefreshState.h"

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
