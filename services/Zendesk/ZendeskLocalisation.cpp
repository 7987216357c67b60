/*
 * Turns the current language into one index and uses it for both the locale code and the interface
 * texts. The language is read again at each lookup, so a new override counts from the next call on
 * and there is no cached text to clear. The switch, the Locales array and each text list must keep
 * the same order; otherwise a text would appear in one language while the content is fetched in
 * another.
 */
#include "services/Zendesk/ZendeskLocalisation.h"

#include <map>
#include <vector>

#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"

namespace Quorrel::Zendesk {

namespace {

struct LocalisationState {
    // Empty until SetLanguage is called, which lets the device's language through.
    std::optional<eng::SystemLanguage> language;
};

using SupportTexts = std::vector<std::string_view>;

// In the order of Locales.
const std::map<std::string_view, SupportTexts, std::less<>>& SupportStrings() {
    // Built at the first lookup and kept until the program ends. The views point at string
    // literals, so they stay valid as long.
    static const std::map<std::string_view, SupportTexts, std::less<>> strings{
        {"contact-support",
         {"Contact support", "Contacter l'assistance", "Contatta l'assistenza", "Support kontaktieren",
          "Contactar con soporte", "Contatar o suporte", "サポートに問い合わせる", "고객 지원 문의",
          "联系客服", "聯絡客服", "Kontakt z pomocą"}},
        {"player-support",
         {"Player Support", "Assistance joueurs", "Assistenza giocatori", "Spielersupport",
          "Soporte al jugador", "Suporte ao jogador", "プレイヤーサポート", "플레이어 지원", "玩家支持",
          "玩家支援", "Pomoc dla graczy"}},
        {"help-center",
         {"Help Center", "Centre d'aide", "Centro assistenza", "Hilfecenter", "Centro de ayuda",
          "Central de ajuda", "ヘルプセンター", "도움말 센터", "帮助中心", "幫助中心", "Centrum pomocy"}},
        {"type-a-message",
         {"Type a message\u2026", "Écrivez un message\u2026", "Scrivi un messaggio\u2026",
          "Nachricht eingeben\u2026", "Escribe un mensaje\u2026", "Digite uma mensagem\u2026",
          "メッセージを入力\u2026", "메시지를 입력하세요\u2026", "输入消息\u2026", "輸入訊息\u2026",
          "Napisz wiadomość\u2026"}},
        {"still-struggling",
         {"Still struggling or encountered a bug?", "Toujours bloqué ou vous avez trouvé un bug ?",
          "Hai ancora problemi o hai trovato un bug?", "Immer noch Probleme oder einen Fehler gefunden?",
          "¿Sigues teniendo problemas o has encontrado un error?",
          "Ainda com problemas ou encontrou um erro?", "まだ解決しない、または不具合を見つけましたか？",
          "여전히 문제가 있거나 버그를 발견하셨나요?", "仍然遇到问题或发现了错误？",
          "仍然遇到問題或發現了錯誤？", "Nadal masz problem lub znalazłeś błąd?"}},
        {"error-message",
         {"We couldn't load your messages. Check your connection and try again.",
          "Impossible de charger vos messages. Vérifiez votre connexion et réessayez.",
          "Impossibile caricare i messaggi. Controlla la connessione e riprova.",
          "Nachrichten konnten nicht geladen werden. Prüfe deine Verbindung und versuche es erneut.",
          "No se han podido cargar tus mensajes. Comprueba tu conexión e inténtalo de nuevo.",
          "Não foi possível carregar suas mensagens. Verifique sua conexão e tente novamente.",
          "メッセージを読み込めませんでした。通信環境を確認して、もう一度お試しください。",
          "메시지를 불러오지 못했습니다. 연결 상태를 확인한 후 다시 시도해 주세요.",
          "无法加载消息，请检查网络连接后重试。", "無法載入訊息，請檢查網路連線後重試。",
          "Nie udało się wczytać wiadomości. Sprawdź połączenie i spróbuj ponownie."}},
    };
    return strings;
}

}  // namespace

// Affects texts read from now on; a label that has already applied its text keeps it until it is
// applied again.
void ZendeskLocalisation::SetLanguage(eng::SystemLanguage language) {
    eng::engine().state().get<LocalisationState>().language = language;
}

eng::SystemLanguage ZendeskLocalisation::CurrentLanguage() {
    const std::optional<eng::SystemLanguage>& language =
        eng::engine().state().get<LocalisationState>().language;
    return language ? *language : eng::engine().application().systemLanguage;
}

// Gives a position from 0 to 10. Polish, for example, gives 10, which is "pl" in Locales and the
// last entry of each text list.
std::size_t ZendeskLocalisation::LanguageIndex(eng::SystemLanguage language) {
    using L = eng::SystemLanguage;
    switch (language) {
        // Chinese without a stated script shares the simplified entry, "zh-cn".
        case L::Chinese:
        case L::ChineseSimplified:
            return 8;
        case L::ChineseTraditional:
            return 9;
        case L::French:
            return 1;
        case L::German:
            return 3;
        case L::Italian:
            return 2;
        case L::Japanese:
            return 6;
        case L::Korean:
            return 7;
        case L::Polish:
            return 10;
        case L::Portuguese:
            return 5;
        case L::Spanish:
            return 4;
        // A language without an entry of its own gets English, both for the texts and for the
        // "en-us" content.
        default:
            return 0;
    }
}

std::string ZendeskLocalisation::Locale() {
    // No range check is needed, as the index never exceeds 10 and Locales has eleven entries.
    return std::string(Locales[LanguageIndex(CurrentLanguage())]);
}

std::optional<std::string> ZendeskLocalisation::Get(std::string_view key) {
    if (key.empty()) return std::nullopt;
    const auto found = SupportStrings().find(key);
    if (found == SupportStrings().end()) return std::nullopt;
    // With French set, "help-center" gives index 1 and so "Centre d'aide". A list too short for
    // the index falls back to its first text, the English one.
    const std::size_t index = LanguageIndex(CurrentLanguage());
    return std::string(index < found->second.size() ? found->second[index] : found->second.front());
}

}  // namespace Quorrel::Zendesk
