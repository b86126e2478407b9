// The reader of resource scripts: directives ("Include"), resource declarations of each
// kind with an optional base resource, and their parameter blocks. It only declares:
// descriptors go into the manager and make their objects on first use. Every problem is
// one line in the engine log, and parsing goes on; a block declaring a size beyond the
// limits of ResDesc.h is reported and not declared.
#pragma once

class CResourceManager;
class CResourceScriptLexer;

// Reads and parses one script into the manager; `includer` is the including script's
// lexer, null for a top-level script.
void ParseResourceScript(CResourceManager* manager, CResourceScriptLexer* includer, const char* name);

// The parameter loop of a block: true while a parameter (or another token) is current.
bool SkipToNextParameter(CResourceScriptLexer* lexer, bool unsupported);

// Block parsers, called right after "{"; `baseName` is empty when there is no base.
void ParseResourceBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName);
void ParseTextureBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName);
void ParseSoundBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName);
void ParseMusicBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName);
void ParseStreamBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName);
void ParseTargetBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName);
void ParseSpriteBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName);
void ParseAnimationBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName);
void ParseFontBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName);
void ParseParticleBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName);
void ParseDistortionBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName);
void ParseStringTableBlock(CResourceManager* manager, CResourceScriptLexer* lexer, const char* name, const char* baseName);
