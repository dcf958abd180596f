#include "print/PageSetupCommand.h"

#include "platform/Dialogs.h"
#include "print/PageSetup.h"
#include "settings/LanguageTable.h"
#include "settings/Look.h"
#include "settings/LookOwner.h"

#include <QPageSize>

bool Vzhled_NastaveniStranky(LookOwner& owner) {
    const QString title = NM(PageSetupTexts::Title);
    const auto chosen = Dialogs::instance().pageSetup(owner.look().pageLayout(), title);
    if (!chosen)
        return false;
    // The look keeps its paper as a paper code (1 to 255): a paper without one, or whose code
    // would load back as another paper, could not be stored.
    const int code = chosen->pageSize().windowsId();
    const QPageSize reloaded(QPageSize::id(code));
    if (code < 1 || code > 255 || reloaded.id() == QPageSize::Custom ||
        !reloaded.isEquivalentTo(chosen->pageSize())) {
        Dialogs::instance().message(title, NM(PageSetupTexts::UnknownPaper), MsgType::Warning);
        return false;
    }
    Look trial = owner.look();
    trial.setPageLayout(*chosen);
    if (PageSetup::fromLook(trial).textRect().isEmpty()) {
        Dialogs::instance().message(title, NM(PageSetupTexts::NoRoom), MsgType::Warning);
        return false;
    }
    owner.look() = trial;
    saveLookAndRender(owner);
    return true;
}
