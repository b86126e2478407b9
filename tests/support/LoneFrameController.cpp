/*
 * Plays a lone game inside the test process: questions go to the test hook by direct call, the
 * pointer becomes null window events, and game time passes here only as Step runs fixed-length
 * frames.
 */
#include "support/LoneFrameController.h"

#include "app/GlobalObjects.h"
#include "app/TestHook.h"
#include "engine/Engine_Impl.h"

#include <gtest/gtest.h>

TSolverAnswer LoneFrameController::Ask(const std::string& kind, const std::string& argument)
{
    return TSolverAnswer::Parse(AnswerTestHookQuestion(kind, argument));
}

void LoneFrameController::MoveTo(float x, float y)
{
    pointer.MoveTo(x, y);
}

void LoneFrameController::Button(bool down)
{
    held = down;
    pointer.Button(down);
}

bool LoneFrameController::WaitUntil(const std::string&, const std::function<bool()>& done,
                                    const std::function<void()>& poke)
{
    return StepUntil(kWaitFrames, done, poke, [this] { Step(); });
}

void LoneFrameController::Settle()
{
    Step();
    Step();
}

std::string LoneFrameController::LastReport()
{
    return "state " + AnswerTestHookQuestion("state", "");
}

void LoneFrameController::Step()
{
    Engine_Impl* engine = dynamic_cast<Engine_Impl*>(g_Engine);
    // A failed assertion returns from here, so the frame is not counted and AfterFrame does not
    // run.
    ASSERT_TRUE(engine && engine->StepFrame(TLoneFrames::kFrameMs)) << "the frame loop ended";
    ++frames;
    AfterFrame();
}
