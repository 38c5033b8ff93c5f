#!/usr/bin/env bash
# Writes the manual page of cantorelle-cli from the program's own help: the verb
# list of `cantorelle-cli --help` and each verb's `cantorelle-cli VERB --help`, so
# the page always says what the built program does. Run by the build.
# Usage: scripts/cli-manpage.sh CLI VERSION OUT.1
set -euo pipefail
cli="$1"
version="$2"
out="$3"

# Text as roff shows it literally: backslashes, minus signs (hyphens in option
# names must not be broken or turned into dashes) and a leading dot or quote.
roff() {
    local s="$1"
    s="${s//\\/\\e}"
    s="${s//-/\\-}"
    case "$s" in
        .* | \'*) s="\\&$s" ;;
    esac
    printf '%s' "$s"
}

# An option row's left side ("--capo N", "--songs \"T1,T2\""): the option in bold,
# its value in italics.
option_term() {
    local name="${1%% *}" value=""
    [ "$name" != "$1" ] && value="${1#* }"
    printf '\\fB%s\\fR' "$(roff "$name")"
    [ -n "$value" ] && printf ' \\fI%s\\fR' "$(roff "$value")"
    printf '\n'
}

help="$("$cli" --help)"
verbs=()
in_verbs=0
while IFS= read -r line; do
    if [ "$line" = "verbs:" ]; then
        in_verbs=1
    elif [ $in_verbs = 1 ] && [[ "$line" =~ ^\ \ ([^ ]+)\ \ +(.*)$ ]]; then
        verbs+=("${BASH_REMATCH[1]}")
    fi
done <<<"$help"
if [ ${#verbs[@]} -eq 0 ]; then
    echo "cli-manpage.sh: no verbs in the output of '$cli --help'" >&2
    exit 1
fi

tmp="$out.tmp"
{
    printf '.TH CANTORELLE\\-CLI 1 "" "Cantorelle %s" "User Commands"\n' "$(roff "$version")"
    printf '.SH NAME\n'
    printf 'cantorelle\\-cli \\- batch work on Cantorelle songbooks\n'
    printf '.SH SYNOPSIS\n'
    printf '\\fBcantorelle\\-cli\\fR \\fIVERB\\fR [\\fIOPTIONS\\fR] \\fIARGS\\fR...\n.br\n'
    printf '\\fBcantorelle\\-cli\\fR \\fIVERB\\fR \\fB\\-\\-help\\fR\n.br\n'
    printf '\\fBcantorelle\\-cli\\fR \\fB\\-\\-help\\fR\n'
    printf '.SH DESCRIPTION\n'
    printf '\\fBcantorelle\\-cli\\fR does the work of the desktop program \\fBcantorelle\\fR on whole\n'
    printf 'songbooks (\\fI.sgb\\fR files) without a window: making books and templates, importing\n'
    printf 'and exporting songs, transposing and printing to PDF. The first argument names the\n'
    printf 'verb; the options and arguments that follow are the verb'"'"'s own. \\fB\\-h\\fR or\n'
    printf '\\fB\\-\\-help\\fR after a verb prints its usage, as given below.\n'
    printf '.SH VERBS\n'
    for verb in "${verbs[@]}"; do
        usage="$("$cli" "$verb" --help)"
        synopsis="" summary="" in_options=0 rows=()
        while IFS= read -r line; do
            if [ -z "$synopsis" ] && [[ "$line" == "usage: cantorelle-cli "* ]]; then
                synopsis="${line#usage: cantorelle-cli }"
            elif [ "$line" = "options:" ]; then
                in_options=1
            elif [ $in_options = 0 ] && [ -z "$summary" ] && [[ "$line" =~ ^\ \ (.+)$ ]]; then
                summary="${BASH_REMATCH[1]}"
            elif [ $in_options = 1 ] && [[ "$line" =~ ^\ \ ([^ ]+( [^ ]+)*)\ \ +(.*)$ ]]; then
                # -h/--help is the same for every verb: said once in the synopsis.
                [ "${BASH_REMATCH[1]}" = "-h, --help" ] || rows+=("${BASH_REMATCH[1]}" "${BASH_REMATCH[3]}")
            fi
        done <<<"$usage"
        if [ -z "$synopsis" ]; then
            echo "cli-manpage.sh: no usage line in '$cli $verb --help'" >&2
            exit 1
        fi
        printf '.SS %s\n' "$(roff "$verb")"
        printf '\\fBcantorelle\\-cli %s\\fR' "$(roff "$verb")"
        rest="${synopsis#"$verb"}"
        [ -n "$rest" ] && printf '%s' "$(roff "$rest")"
        printf '\n'
        if [ -n "$summary" ]; then
            printf '.PP\n%s\n' "$(roff "$summary")"
        fi
        for ((i = 0; i < ${#rows[@]}; i += 2)); do
            printf '.TP\n'
            option_term "${rows[i]}"
            printf '%s\n' "$(roff "${rows[i + 1]}")"
        done
    done
    printf '.SH EXIT STATUS\n'
    printf '0 when the verb did its work; 2 when the command line is wrong (an unknown verb or\n'
    printf 'option, or the wrong number of arguments); another non\\-zero status when the verb\n'
    printf 'failed, with a message on standard error.\n'
    printf '.SH ENVIRONMENT\n'
    printf '.TP\n\\fBCANTORELLE_DATA_DIR\\fR\n'
    printf 'The data folder (layout.tpl, help topics, icons, samples) in place of the installed one.\n'
    printf '.SH FILES\n'
    printf '.TP\n\\fI/usr/share/cantorelle/\\fR\n'
    printf 'The data folder, looked up as \\fI../share/cantorelle\\fR beside the folder of the\n'
    printf 'program; the sample songbook is \\fIsamples/sample.sgb\\fR there.\n'
    printf '.SH SEE ALSO\n'
    printf '\\fBcantorelle\\fR(1)\n'
} >"$tmp"
mv "$tmp" "$out"
