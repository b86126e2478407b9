// The gallery's games' own content: one writer per family of games, each writing the
// descriptions, resource scripts, pictures and movies of its games into FOLDER
// (OUT/Data/Maps/Gallery/). A game type's row (games/GameClasses.inc) names the writer of its
// family; the generator runs each writer once. False, with a line on stderr, when a file cannot
// be written.
#pragma once

#include <filesystem>

using GalleryContent = bool (*)(const std::filesystem::path& folder);

// The rows' other words for the gallery: HallScene for a game whose scene main.cpp writes with
// the hall (it writes nothing of its own), NoGallery for a type the hall does not show.
bool HallScene(const std::filesystem::path& folder);
constexpr GalleryContent NoGallery = nullptr;

bool WriteFrameworkGames(const std::filesystem::path& folder);      // FrameworkGames.cpp
bool WritePressDropRingsGames(const std::filesystem::path& folder); // PressDropRingsGames.cpp
bool WritePiecesGames(const std::filesystem::path& folder);         // PiecesGames.cpp
bool WriteFlowerGames(const std::filesystem::path& folder);         // FlowerGames.cpp
bool WriteClickGames(const std::filesystem::path& folder);          // ClickGames.cpp
bool WriteCollectGames(const std::filesystem::path& folder);        // CollectGames.cpp
bool WriteSequenceGames(const std::filesystem::path& folder);       // SequenceGames.cpp
bool WriteAssemblyGames(const std::filesystem::path& folder);       // AssemblyGames.cpp
bool WriteBubbleGames(const std::filesystem::path& folder);         // BubbleGames.cpp
bool WriteTimingGames(const std::filesystem::path& folder);         // TimingGames.cpp
bool WriteMatch3Games(const std::filesystem::path& folder);         // Match3Games.cpp
bool WriteLayeredGames(const std::filesystem::path& folder);        // LayeredGames.cpp
bool WritePuzzleLockGames(const std::filesystem::path& folder);     // PuzzleLockGames.cpp
bool WriteCardGames(const std::filesystem::path& folder);           // CardGames.cpp
bool WriteBeltPopGames(const std::filesystem::path& folder);        // BeltPopGames.cpp
bool WriteTurningGames(const std::filesystem::path& folder);        // TurningGames.cpp
bool WritePushGames(const std::filesystem::path& folder);           // PushGames.cpp
bool WriteBoardGames(const std::filesystem::path& folder);          // BoardGames.cpp
bool WriteLockGames(const std::filesystem::path& folder);           // LockGames.cpp
bool WriteSceneGames(const std::filesystem::path& folder);          // SceneGames.cpp
bool WriteMainRoadGames(const std::filesystem::path& folder);        // MainRoadGames.cpp
bool WriteCarryGames(const std::filesystem::path& folder);           // CarryGames.cpp
bool WritePathMoveGames(const std::filesystem::path& folder);       // PathMoveGames.cpp
bool WriteSwapGames(const std::filesystem::path& folder);           // SwapGames.cpp
bool WriteKnightsGames(const std::filesystem::path& folder);         // KnightsGames.cpp
bool WriteDiscGames(const std::filesystem::path& folder);           // DiscGames.cpp
bool WritePathsGames(const std::filesystem::path& folder);          // PathsGames.cpp
bool WriteNetPathsGames(const std::filesystem::path& folder);       // NetPathsGames.cpp
bool WriteFlightGames(const std::filesystem::path& folder);         // FlightGames.cpp
bool WriteHeightGames(const std::filesystem::path& folder);         // HeightGames.cpp
bool WriteRayGames(const std::filesystem::path& folder);            // RayGames.cpp
bool WriteLensGames(const std::filesystem::path& folder);           // LensGames.cpp
bool WriteLinkedDiscGames(const std::filesystem::path& folder);     // LinkedDiscGames.cpp
bool WriteRopeGames(const std::filesystem::path& folder);           // RopeGames.cpp
bool WriteExhibitionGames(const std::filesystem::path& folder);     // ExhibitionGames.cpp
bool WriteChainBoardGames(const std::filesystem::path& folder);     // ChainBoardGames.cpp
bool WriteWalkerGames(const std::filesystem::path& folder);         // WalkerGames.cpp
bool WriteGatherGames(const std::filesystem::path& folder);          // GatherGames.cpp
bool WritePlacingGames(const std::filesystem::path& folder);        // PlacingGames.cpp
bool WritePathWalkGames(const std::filesystem::path& folder);      // PathWalkGames.cpp
bool WriteRotationGames(const std::filesystem::path& folder);       // RotationGames.cpp
bool WriteColorSwapGames(const std::filesystem::path& folder);      // ColorSwapGames.cpp
bool WriteLinkedStateGames(const std::filesystem::path& folder);   // LinkedStateGames.cpp
bool WriteWaterFlowGames(const std::filesystem::path& folder);     // WaterFlowGames.cpp
bool WriteGateGames(const std::filesystem::path& folder);          // GateGames.cpp
bool WriteSteamGames(const std::filesystem::path& folder);          // SteamGames.cpp
bool WriteHubSwapGames(const std::filesystem::path& folder);        // HubSwapGames.cpp
bool WritePairSwapGames(const std::filesystem::path& folder);       // PairSwapGames.cpp
bool WriteSumSwapGames(const std::filesystem::path& folder);        // SumSwapGames.cpp
bool WriteFlipSwapGames(const std::filesystem::path& folder);       // FlipSwapGames.cpp
bool WriteSwapbGames(const std::filesystem::path& folder);          // SwapbGames.cpp
bool WriteSwapcGames(const std::filesystem::path& folder);          // SwapcGames.cpp
bool WriteTrueClickGames(const std::filesystem::path& folder);      // TrueClickGames.cpp
bool WriteTimedGames(const std::filesystem::path& folder);          // TimedGames.cpp
bool WriteDuelGames(const std::filesystem::path& folder);           // DuelGames.cpp
bool WriteVacuumGames(const std::filesystem::path& folder);         // VacuumGames.cpp
bool WriteCupsGames(const std::filesystem::path& folder);           // CupsGames.cpp
bool WriteFitGames(const std::filesystem::path& folder);            // FitGames.cpp
bool WriteDragWayGames(const std::filesystem::path& folder);        // DragWayGames.cpp
bool WriteSlotGames(const std::filesystem::path& folder);            // SlotGames.cpp
bool WriteBoardbGames(const std::filesystem::path& folder);         // BoardbGames.cpp
bool WriteTilesGames(const std::filesystem::path& folder);          // TilesGames.cpp
bool WriteStripsGames(const std::filesystem::path& folder);         // StripsGames.cpp
bool WriteHelperGames(const std::filesystem::path& folder);         // HelperGames.cpp
bool WriteToggleGames(const std::filesystem::path& folder);         // ToggleGames.cpp
bool WriteReliefGames(const std::filesystem::path& folder);         // ReliefGames.cpp
bool WriteTurnedTileGames(const std::filesystem::path& folder);     // TurnedTileGames.cpp
bool WriteRollingMazeGames(const std::filesystem::path& folder);    // RollingMazeGames.cpp
bool WriteCodeLockGames(const std::filesystem::path& folder);       // CodeLockGames.cpp
bool WriteLinkGames(const std::filesystem::path& folder);           // LinkGames.cpp
bool WriteWheelsGames(const std::filesystem::path& folder);         // WheelsGames.cpp
bool WriteWheelGames(const std::filesystem::path& folder);          // WheelGames.cpp
bool WriteDialsGames(const std::filesystem::path& folder);          // DialsGames.cpp
bool WritePaletteGames(const std::filesystem::path& folder);        // PaletteGames.cpp
bool WriteRingsGames(const std::filesystem::path& folder);          // RingsGames.cpp
bool WriteTablesGames(const std::filesystem::path& folder);         // TablesGames.cpp
bool WriteSwapaGames(const std::filesystem::path& folder);          // SwapaGames.cpp
bool WriteDiscsGames(const std::filesystem::path& folder);          // DiscsGames.cpp
bool WriteDraggedDiscGames(const std::filesystem::path& folder);   // DraggedDiscGames.cpp
bool WritePivotsGames(const std::filesystem::path& folder);         // PivotsGames.cpp
bool WriteSumsGames(const std::filesystem::path& folder);           // SumsGames.cpp
bool WriteTrackGames(const std::filesystem::path& folder);         // TrackGames.cpp
bool WritePegGearsGames(const std::filesystem::path& folder);       // PegGearsGames.cpp
bool WriteGuidedDragGames(const std::filesystem::path& folder);     // GuidedDragGames.cpp
bool WriteShapesGames(const std::filesystem::path& folder);         // ShapesGames.cpp
bool WriteShieldGames(const std::filesystem::path& folder);         // ShieldGames.cpp
bool WriteStonePaintGames(const std::filesystem::path& folder);     // StonePaintGames.cpp
bool WriteFlipCardGames(const std::filesystem::path& folder);       // FlipCardGames.cpp
bool WritePickSwapGames(const std::filesystem::path& folder);       // PickSwapGames.cpp
bool WriteMosaicLockGames(const std::filesystem::path& folder);     // MosaicLockGames.cpp
bool WriteBoardMovesGames(const std::filesystem::path& folder);     // BoardMovesGames.cpp
bool WriteColorGunGames(const std::filesystem::path& folder);       // ColorGunGames.cpp
bool WriteCurveRopeGames(const std::filesystem::path& folder);      // CurveRopeGames.cpp
bool WriteRainbowGames(const std::filesystem::path& folder);        // RainbowGames.cpp
bool WriteHexagonGames(const std::filesystem::path& folder);        // HexagonGames.cpp
bool WriteAirJetGames(const std::filesystem::path& folder);         // AirJetGames.cpp
bool WriteBeamGames(const std::filesystem::path& folder);           // BeamGames.cpp
bool WritePictureTileGames(const std::filesystem::path& folder);    // PictureTileGames.cpp
bool WriteReadWordsGames(const std::filesystem::path& folder);      // ReadWordsGames.cpp
bool WriteSpringGames(const std::filesystem::path& folder);         // SpringGames.cpp
