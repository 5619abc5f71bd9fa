/*
 * Holds the table of dictionary languages and finds an entry by its locale. An entry names a word
 * file and carries two blank-separated lists, which WordList splits up: one of words to add, one
 * of patterns for IsOffensive. The table is constant and lasts as long as the program, so the span
 * and pointers handed out stay valid without a lock.
 */
#include "local_server/words/language.h"

#include <algorithm>
#include <array>

namespace tavlin::server {
namespace {

// WordList::Load adds these without passing them through FoldEntry, so they must already be
// capitals from A to Z: a lower-case letter falls outside the letter counts and throws. Order and
// repeats do not matter, as the list is sorted and made unique later.
constexpr std::string_view kEnglishPairs =
    "AD AH AM AN AS AT AW AX BE BY DO EH EX GO HA HE HI HO ID IF IN IS IT LA LO MA ME MY NO OF OH "
    "ON OR OW OX PA PI SO TO UH UM UP US WE YE YO";

// An entry without a star matches the whole word only: COCK leaves COCKPIT alone, while CRAP* also
// covers CRAPPY.
constexpr std::string_view kEnglishOffensive =
    "ANAL ANUS ARSE ARSES ASS ASSES ASSHOLE* BASTARD* BITCH* BOOB* CHINK* COCK COCKS COON COONS "
    "CRAP* CUM CUMS CUNT* DAGO* DICK DICKS DILDO* DYKE* FAG FAGS FAGGOT* FAGOT* FUCK* GOOK* GYP "
    "GYPS HOMO HOMOS KIKE* NAZI* NEGRO* NIGG* PENIS* PISS* PORN* PUSSY RAPE RAPED RAPES RAPING "
    "RAPIST* RETARD* SHAT SHIT* SLUT* SPIC SPICS SQUAW SQUAWS TIT TITS TURD* TWAT* WANK* WHOR* WOP "
    "WOPS";

constexpr std::array kLanguages{
    Language{"en_US", "american-english", kEnglishPairs, kEnglishOffensive},
    Language{"en_UK", "british-english", kEnglishPairs, kEnglishOffensive},
    Language{"fr_FR", "french",
             "AH AI AN AS AU BU CA CE CI DE DO DU EH EN ES ET EU FA HA HE IF IL JE LA LE LU MA ME "
             "MI NE NI NU OH ON OR OS OU PU RE RI SA SE SI SU TA TE TU UN US VA VU",
             "BITE BITES CHIER CON CONS CONNARD* CONNASSE* CONNE CONNES COUILL* CUL CULS ENCUL* "
             "GOUINE* MERD* NAZI* NEGRE* NIQU* PEDE PEDES PUTAIN* PUTE PUTES SALOP* VIOL VIOLS"},
    Language{"it_IT", "italian",
             "AD AH AI AL CI DA DI DO ED EH FA FU HA HO IL IN IO LA LE LI LO MA ME MI NE NO OH RE "
             "SA SE SI SO SU TE TI TU UN VA VI",
             "CAZZ* COGLION* CULO CULI FICA FIGA FOTT* FROCI* MERD* NEGR* PUTTAN* STRONZ* STUPR* "
             "TROIA TROIE"},
    Language{"es_ES", "spanish",
             "AH AL AS AY DA DE DI DO EH EL EN ES FA FE HA HE IR LA LE LO ME MI NI NO OH OS RE SE "
             "SI SU TE TI TU UN VA VE VI YA YO",
             "CABRON* CAGA* COJON* CULO FOLLAR JODER MARICA MARICON* MIERDA* NAZI* POLLA PUTA PUTO "
             "VERGA ZORRA"},
    Language{"de_DE", "ngerman", "AB AM AN AU DA DU EI ER ES IM IN JA JE NA OB OH SO UM WO ZU",
             "ARSCH* FICK* FOTZE* HITLER* HURE* KACK* NAZI* NEGER* NUTTE* PISS* SCHEISS* SCHLAMPE* "
             "TITTE* WICHS*",
             true},
    Language{"pt_BR", "brazilian",
             "AH AI AO AR AS CA DA DE DO EM ES EU FE HA IA IR JA LA LE LI MA ME NA NO NU OH OI OS "
             "OU PA PE PO RE RI SE SI SO TE TI TU UM VA VE VI",
             "BOSTA* BUCETA* CAGA* CARALHO* ESTUPR* FODA* FODE* FODI* MERDA* NAZI* PORRA* PUTA "
             "PUTAS PUTO PUTOS VIADO*"},
};

}  // namespace

std::span<const Language> Languages() { return kLanguages; }

// The match is exact: "en_US" is found, "en-US" and "en" are not.
const Language* FindLanguage(std::string_view locale) {
  const auto found = std::ranges::find(kLanguages, locale, &Language::locale);
  // WordList::For keys its cache by this address, so it has to point into the table and not at a
  // copy.
  return found == kLanguages.end() ? nullptr : &*found;
}

}  // namespace tavlin::server
