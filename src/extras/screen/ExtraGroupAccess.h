// The extras screens' look-ups in the extras model: the current profile's group of a kind,
// an element by id or by position, a resolved sprite by name with missing names logged once,
// and the one log line for a group whose ids are not its positions.
#pragma once

#include <string>

class CBaseGui;
class CResourceManager;
class CSprite;
class CXDialog;
struct TExtraElement;
struct TExtraGroup;
struct TExtraSprite;

// The state group of the kind (null when the profile's state has none).
TExtraGroup* ExtraStateGroup(int kind);
// The first element with that id, or the element at that position; null for a null group
// or none.
TExtraElement* ExtraElementById(TExtraGroup* group, int id);
TExtraElement* ExtraElementAt(TExtraGroup* group, int position);

// The sprite of that name in the resources; null for an empty name, no resources or an
// undeclared sprite, which is logged once per name with `who` naming the screen.
CSprite* ObtainExtraSprite(CResourceManager* resources, const std::string& spriteName, const char* who);

// The sprite of the element's opened or closed look, looked up once in the resources and
// kept in the record; null for an empty or undeclared name. Forget drops both handles.
CSprite* ResolveExtraSprite(TExtraSprite& sprite, bool opened, CResourceManager* resources);
void ForgetExtraSpriteHandles(TExtraSprite& sprite);

// The music confirmation's text "save_music_to_path": where the button's track will be saved.
// Left as it is without the text, the element or its "music_name".
void ShowMusicSavePath(CXDialog* dialog, CBaseGui* button);

// Logs once per kind when an element of the kind's definitions (else of its state group) has
// an id unlike its position: the controls that step by id then miss elements.
void LogExtraIdsUnlikePositions(int kind);

// For the end-to-end tests: with GAME_REPORT_EXTRAS set, one "extras_report ..." line on
// standard error (the page shown, a track started or stopped).
void ReportExtras(const char* format, ...) __attribute__((format(printf, 1, 2)));
