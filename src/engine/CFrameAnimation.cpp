/*
 * Plays a strip of equally sized cells in one texture by moving the sprite's texture coordinates.
 * Update turns elapsed time into frame steps, and ShowFrame asks FrameCell where the cell lies.
 * FrameCell also wraps the frame number and stores it as the current frame, and Update relies on
 * that for looping.
 */
#include "engine/CFrameAnimation.h"

#include "platform/SaturateCast.h"

CFrameAnimation::CFrameAnimation(TEngineTexture* texture, int frames, float fps, float x, float y,
                                 float width, float height)
    : CSprite(texture, x, y, width, height), frameCount(frames)
{
    textureImageWidth = (texture && s_Engine) ? s_Engine->Texture_Width(&texture, true) : 1;
    secondsPerFrame = 1.0f / fps;
    ShowFrame(0);
}

void CFrameAnimation::SetStartDelay(float min, float max)
{
    delayMin = min;
    delayMax = max;
    delayLeft = s_Engine ? s_Engine->Random_NextFloat(min, max) : min;
}

void CFrameAnimation::SetPlayMode(int newMode, bool restart)
{
    mode = newMode;
    direction = (mode & kModeReverse) ? -1 : 1;
    if (restart)
        ShowFrame((mode & kModeReverse) ? frameCount - 1 : 0);
}

void CFrameAnimation::StartPlayback()
{
    playing = true;
    // Marks a run that has not begun: the first update past the delay sets the clock to 0 and does
    // not count its own time.
    time = -1.0f;
    SetPlayMode(mode, true);
}

void CFrameAnimation::StopRun()
{
    playing = false;
    delayLeft = s_Engine ? s_Engine->Random_NextFloat(delayMin, delayMax) : delayMin;
}

void CFrameAnimation::Update(float dt)
{
    if (!playing)
        return;
    delayLeft -= dt;
    if (delayLeft > 0.0f)
        return;
    looped = false;
    if (time == -1.0f) {
        time = 0.0f;
        delayLeft = s_Engine ? s_Engine->Random_NextFloat(delayMin, delayMax) : delayMin;
    } else {
        time += dt;
    }
    // A zero frame rate would never leave the loop below.
    if (!(secondsPerFrame > 0.0f))
        return;
    // One long update can take several steps: at 0.1 seconds per frame, 0.25 gives two steps and
    // leaves 0.05.
    while (time >= secondsPerFrame) {
        time -= secondsPerFrame;
        // Modes 6 and 7 turn at both ends. Mode 2 turns at the last frame and stops at the first,
        // so four frames run 0 1 2 3 2 1 0; mode 3 is the reverse. Where neither branch applies,
        // FrameCell wraps the number round.
        const int m = mode & 7;
        if (currentFrame + direction == frameCount) {
            if (m == 0 || m == 3)
                StopRun();
            else if (m == 2 || m == 6 || m == 7)
                direction = -direction;
        } else if (currentFrame + direction < 0) {
            if (m == 1 || m == 2)
                StopRun();
            else if (m == 3 || m == 6 || m == 7)
                direction = -direction;
        }
        if (!playing)
            break;
        ShowFrame(currentFrame + direction);
        if (currentFrame == 0)
            looped = true;
    }
}

bool CFrameAnimation::FrameCell(int n, float& x, float& y, float& cellWidth)
{
    cellWidth = regionW;
    const int cell = SaturateCast<int>(cellWidth);
    // A width that converts to zero would be a divisor below.
    if (cell == 0)
        return false;
    const int perRow = textureImageWidth / cell;
    if (cellWidth > static_cast<float>(textureImageWidth)) {
        regionW = static_cast<float>(textureImageWidth);
        cellWidth = regionW;
    }
    if (frameCount > 0) {
        n %= frameCount;
        if (n < 0)
            n += frameCount;
    } else {
        n = 0;
    }
    currentFrame = n;
    x = static_cast<float>(n) * cellWidth + regionX;
    y = regionY;
    // Only the first row starts at regionX; later rows start at the texture's left edge. With a
    // texture 256 wide, cells of 64 and regionX 128, frames 0 and 1 fill the first row, and frame
    // 2 gives m = 0, the start of the next row.
    if (x > static_cast<float>(textureImageWidth) - cellWidth) {
        // Wide arithmetic: the region comes from resource scripts and may be anything.
        const long long m = static_cast<long long>(n) -
                            static_cast<long long>(SaturateCast<int>(static_cast<float>(textureImageWidth) - regionX)) /
                                SaturateCast<int>(cellWidth);
        if (perRow == 0)
            return false;
        x = static_cast<float>(m % perRow) * cellWidth;
        y = regionY + static_cast<float>(m / perRow + 1) * regionH;
    }
    return true;
}

void CFrameAnimation::ShowFrame(int frame)
{
    float x, y, cellWidth;
    if (!FrameCell(frame, x, y, cellWidth))
        return;
    // Cells are laid out by textureImageWidth, but coordinates are fractions of textureW and
    // textureH.
    SetTexCoords(x / textureW, y / textureH, (x + cellWidth) / textureW, (y + regionH) / textureH);
    ReapplyMirror();
}

void CFrameAnimation::ShowFramePart(float, float, float width, float height)
{
    float x, y, cellWidth;
    if (!FrameCell(currentFrame, x, y, cellWidth))
        return;
    SetTexCoords(x / textureW, y / textureH, (x + width) / textureW, (y + height) / textureH);
    ReapplyMirror();
}
