/*
 * Turns an error code into a few French words for use inside a message, as SettingsFile::saved
 * does between parentheses. Known errno values go through one table; anything else ends as its
 * bare number.
 */
#include "settings/file_error_text.hpp"

#include <cerrno>

namespace daruvel {

std::string fileErrorText(std::error_code error)
{
    // Both categories carry errno values on POSIX, so one table serves them; in another category
    // the same number would mean something else.
    if (error.category() == std::generic_category() || error.category() == std::system_category()) {
        switch (error.value()) {
            case EACCES:
            case EPERM:
                return "accès refusé";
            case ENOSPC:
                return "disque plein";
            case EDQUOT:
                return "quota disque atteint";
            case EROFS:
                return "disque en lecture seule";
            case ENOTDIR:
                return "le chemin passe par un fichier qui n'est pas un dossier";
            case EISDIR:
                return "c'est un dossier";
            // readRegularFile gives this code for a FIFO, a socket or a device, hence the wording.
            case EINVAL:
                return "ce n'est pas un fichier ordinaire";
            case EFBIG:
                return "fichier trop gros";
            case EILSEQ:
                return "texte qui n'est pas de l'UTF-8";
            case EBADMSG:
                return "contenu illisible";
            case EIO:
                return "erreur d'entrée-sortie";
            case ENOENT:
                return "dossier introuvable";
            default:
                break;
        }
    }
    return "erreur système " + std::to_string(error.value());
}

}  // namespace daruvel
