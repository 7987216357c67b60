#pragma once
// The standard event words of the analytics front, and the new-user switches.

namespace Quorrel::Groundwell::Managers::Analytics {

class AnalyticsConstants {
public:
    static constexpr const char* SinkPostfix = "Sink";
    static constexpr const char* SourcePostfix = "Source";
    static constexpr const char* ProgressionPreFix = "ProgressionEvent";
    static constexpr const char* ProgressionBeginPostFix = "Begin";
    static constexpr const char* ProgressionCompletePostFix = "Complete";
    static constexpr const char* TutorialEvent = "Tutorial";
    static constexpr const char* ScoreEvent = "Score";
    static constexpr const char* MilestoneEvent = "Milestone";

    class EventName {
    public:
        static constexpr const char* HCSink = "HCSink";
        static constexpr const char* HCSource = "HCSource";
        static constexpr const char* SCSink = "SCSink";
        static constexpr const char* SCSource = "SCSource";
        static constexpr const char* ProgressionEventTutorial = "ProgressionEventTutorial";
    };

    // Process-wide switches, kept per engine; both false in a new one.
    static bool& IsNewUser();
    static bool& ENABLE_NEW_USER_ANALYTICS();
};

}  // namespace Quorrel::Groundwell::Managers::Analytics
