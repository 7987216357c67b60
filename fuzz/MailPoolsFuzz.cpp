// The mailbox answer's body, read as the mailbox call reads it and sorted into the game mail's pools:
// any bytes run without a crash; no pool takes more mails than the answer kept, and the same answer
// sorted again adds nothing (a mail id is pooled once).
#include <cstddef>
#include <cstdint>
#include <string>

#include "Groundwell/Localisation/LocalisationProvider.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/MiniEventInventory.h"
#include "fuzz/ServerAnswer.h"
#include "platform-server/MailboxData.h"
#include "platform/Managers/GiftManager.h"
#include "platform/Managers/MailManager.h"
#include "platform/UI/DialogManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using VerrinGamePlatform::Managers::MailManager;
    eng::Engine& engine = fuzz::serverEngine();
    static fuzz::MiniEventInventory* held =
        new fuzz::MiniEventInventory(fuzz::miniEventServices(engine).audio);
    static Quorrel::Groundwell::Localisation::LocalisationProvider texts;
    static VerrinGamePlatform::UI::DialogManager dialogs;
    static VerrinGamePlatform::Managers::GiftManager gifts;
    gifts.Init(held->inventory);

    Stagehold::MailboxData box(nullptr);
    box.ProcessResponse(fuzz::answer(200, fuzz::textOf(data, size)));
    MailManager mail;
    mail.Init(held->commands, texts, held->time, dialogs, gifts, held->inventory);
    mail.QueueMailItems(box.mailItems);
    const std::size_t pooled =
        mail.GiftPoolSize() + mail.MailPoolSize() + mail.AdminPoolSize() + mail.CouponPoolSize();
    FUZZ_CHECK(pooled <= box.mailItems.size());
    mail.QueueMailItems(box.mailItems);
    FUZZ_CHECK(mail.GiftPoolSize() + mail.MailPoolSize() + mail.AdminPoolSize() + mail.CouponPoolSize() ==
               pooled);
    return 0;
}
