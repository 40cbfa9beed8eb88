#include "app/apptexts.h"

#include <iterator>

#include "app/download/download.h"

namespace bv::app {

namespace {

using T = AppText;

constexpr KeyedText<AppText> Table[] = {
    {T::DownloadDone, {"lyckad nedladdning av filer", "files downloaded"}},
    {T::DownloadFailed,
     {"någonting gick fel, var vänlig prova den manuella metoden",
      "something went wrong, please try the manual way"}},
    {T::ReplaceRegisters,
     {ReplaceRegistersQuestion,
      "The data folder's registers are replaced by the reference data, and the records they "
      "hold now are lost. Go on?"}},
    {T::DownloadDeclined,
     {DownloadDeclinedText, "No download: the data folder's registers are as they were"}},
    {T::SeeTheList, {", se listan", ", see the list"}},
    {T::FieldTakes, {"\" tar ett heltal från ", "\" takes a whole number from "}},
    {T::FieldTo, {" till ", " to "}},
    {T::FieldNotSaved, {"\" sparas inte", "\" is not saved"}},
    {T::CannotReadSettings,
     {"kan ej läsa inställningsfilen \"", "cannot read the settings file \""}},
    {T::PrinterNotChosen, {"Skrivaren \"", "The printer \""}},
    {T::PrinterNotChosenEnd,
     {"\" kan inte väljas, standardskrivaren används.",
      "\" cannot be chosen, the default printer is used."}},
};
static_assert(std::size(Table) == size_t(AppText::Count));
static_assert(KeysInOrder(Table));

}  // namespace

const TextPair& Tx(AppText key) {
    return Table[size_t(key)].Text;
}

std::span<const KeyedText<AppText>> AppTexts() {
    return Table;
}

}  // namespace bv::app
