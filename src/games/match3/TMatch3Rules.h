// TMatch3Rules: the points where the small match-3 game differs from the full one. One core
// (CMatch3) asks these values wherever the two games part; the table below holds every such
// point once, with the full game's answer and the small game's side by side.
#pragma once

//   X(type, name, full game, small game)  -- what the point decides
#define MATCH3_VARIATION_POINTS(X)                                                                    \
    /* Start of a level: the phase at construction (4 gather, 0 idle), the chips come from the */    \
    /* four corners outside the board instead of a ring around the screen, the start bounce's */     \
    /* delay, the highlight alphas' start, the swap speed factor after Init (large: the first */     \
    /* falls arrive at once). */                                                                      \
    X(int, startPhase, 4, 0)                                                                          \
    X(bool, startFromCorners, false, true)                                                            \
    X(float, startBounceDelay, 0.0f, 0.6f)                                                            \
    X(float, highlightStart, 255.0f, 0.0f)                                                            \
    X(float, swapSpeedFactorAtInit, 1.0f, 1000.0f)                                                    \
    /* A fly-out carries the old chips to the four corners instead of below the screen. */          \
    X(bool, flyToCorners, false, true)                                                                \
    /* Presentation: background particles, booster animations, scroll arrows and snapping, the */   \
    /* custom cursor and click capture. */                                                            \
    X(bool, backgroundEffects, true, false)                                                           \
    X(bool, boosterAnimations, true, false)                                                           \
    X(bool, scrollArrowsAndSnap, true, false)                                                         \
    X(bool, customCursor, true, false)                                                                \
    /* The board-settled flag is kept (false: the board always answers settled). */                  \
    X(bool, boardSettledFlag, true, false)                                                            \
    /* One state serves the swap and the drop cycle. */                                               \
    X(bool, sharedMoveState, false, true)                                                             \
    /* Nothing runs while a modal dialog is open. */                                                  \
    X(bool, pausesUnderModal, false, true)                                                            \
    /* Ordinary kinds start at the player's difficulty in "random_objects" (else at 0); the */       \
    /* minimum size is the difficulty + 3 (else the group value + 3). */                             \
    X(bool, kindsFromDifficulty, true, false)                                                         \
    X(bool, minSizeFromDifficulty, true, false)                                                       \
    /* A restored -1 leaves its cell empty (else the cell gets the kind drawn for it). */             \
    X(bool, savedEmptyStaysEmpty, true, false)                                                        \
    /* Match search: busy cells break runs; chipless cells break runs (else they are passed */       \
    /* over); blocked cells break runs while the swap speed factor is above 1. */                    \
    X(bool, busyCellsBreakRuns, true, false)                                                          \
    X(bool, emptyCellsBreakRuns, true, false)                                                         \
    X(bool, blockedBreaksWhileFast, false, true)                                                      \
    /* Acceptance: duplicates dropped through the accepted pairs; the taken flag set and the */      \
    /* hint cleared; the extra score counted over the minimum size (else over 3); matched chips */   \
    /* of open cells leave the chip map at once. */                                                   \
    X(bool, acceptedPairs, true, false)                                                               \
    X(bool, marksTaken, true, false)                                                                  \
    X(bool, bonusOverMinSize, true, false)                                                            \
    X(bool, dropsMatchedAtOnce, false, true)                                                          \
    /* A hit on a locked cell shows its release with the remaining clears - 1 (else with 1). */      \
    X(bool, lockedHitVariantFromClears, false, true)                                                  \
    /* Falls never enter blocked, hard-blocked or wall cells, even empty ones. */                    \
    X(bool, lockedCellsClosedToFalls, false, true)                                                    \
    /* The hard-blocked catch-up: what a neighbour off the board or closed counts. */                \
    X(int, closedNeighbourClears, 50, 10000)                                                          \
    /* The classic hint is the run search (else the window search). */                                \
    X(bool, runHint, false, true)                                                                     \
    /* Pressing the selected chip deselects it and waits for the release. */                          \
    X(bool, pressSelectedDeselects, true, false)                                                      \
    /* Stretch: a line is dragged only when every cell of it holds a chip (or is no cell) and */     \
    /* none is locked or a wall; the drag runs only while nothing drops. */                           \
    X(bool, checksDraggedLine, true, false)                                                           \
    X(bool, stretchOnlyWhenSettled, true, false)                                                      \
    /* A rule-set switch to the rule set in force is skipped. */                                      \
    X(bool, skipsSameRuleSet, true, false)                                                            \
    /* "button_replay" of "restart_splash" is bound to the game's Reset. */                          \
    X(bool, bindsReplayButton, true, false)                                                           \
    /* Boosters act in the frame they are let go and never clear a cell without a chip. */           \
    X(bool, immediateBoosters, false, true)                                                           \
    /* A booster's use count is its "max" alone. */                                                  \
    X(bool, plainUseCount, false, true)                                                               \
    /* Boosters won from chips: passed over when they have a slot sprite (else when they give */    \
    /* no uses), never turned into uses, and none once the player holds "max" of one. */             \
    X(bool, plainBoosterPieces, false, true)

struct TMatch3Rules
{
#define MATCH3_MEMBER(type, name, full, small) type name;
    MATCH3_VARIATION_POINTS(MATCH3_MEMBER)
#undef MATCH3_MEMBER
};

inline constexpr TMatch3Rules kFullMatch3Rules = {
#define MATCH3_FULL(type, name, full, small) full,
    MATCH3_VARIATION_POINTS(MATCH3_FULL)
#undef MATCH3_FULL
};

inline constexpr TMatch3Rules kSmallMatch3Rules = {
#define MATCH3_SMALL(type, name, full, small) small,
    MATCH3_VARIATION_POINTS(MATCH3_SMALL)
#undef MATCH3_SMALL
};
