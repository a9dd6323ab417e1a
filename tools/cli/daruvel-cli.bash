# bash completion for daruvel-cli: commands, options, and the values of --fuel, --sort,
# --road and `settings set`.

_daruvel_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local fuels="gazole sp95 e10 sp98 e85 gplc"
    local common="--demo --feed-url --config-dir --data-dir --timeout --quiet -q --help -h --version"
    local valued=" --feed-url --config-dir --timeout --at --near --from --radius --fuel --sort --max-price
                   --max-age-days --road --service --brand --tank --consumption --now --limit --ids --data-dir --days
                   --below --interval --to --corridor --routing-url "
    valued=${valued//$'\n'/ }

    case $prev in
        --fuel) COMPREPLY=($(compgen -W "$fuels" -- "$cur")); return ;;
        --sort) COMPREPLY=($(compgen -W "price distance updated fullTank" -- "$cur")); return ;;
        --road) COMPREPLY=($(compgen -W "all road highway" -- "$cur")); return ;;
        --config-dir | --data-dir) COMPREPLY=($(compgen -d -- "$cur")); return ;;
    esac
    # Any other value is the user's to type.
    [[ $valued == *" $prev "* ]] && return

    # The command path so far: the words that are neither options nor their values.
    local i word command=""
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ $valued == *" $word "* ]]; then
            ((i++))
        elif [[ $word != -* ]]; then
            command+="${command:+ }$word"
        fi
    done

    local words
    case $command in
        "") words="search route stations favorites settings history alerts watch $common" ;;
        search)
            words="--at --near --radius --fuel --sort --max-price --max-age-days --any-age
                   --show-shortages --open-now --only-24h --road --service --brand --from --tank
                   --consumption --now --offline --json --limit $common" ;;
        route)
            words="--from --to --corridor --routing-url --fuel --max-price --max-age-days --any-age
                   --show-shortages --open-now --only-24h --road --service --brand --tank --consumption
                   --now --json --limit $common" ;;
        stations) words="--ids --fuel --now --json --limit $common" ;;
        favorites) words="list add remove --help -h" ;;
        "favorites list") words="--fuel --now --json --limit $common" ;;
        settings) words="show set --help -h" ;;
        "settings set") words="fuel tank consumption" ;;
        "settings set fuel") words=$fuels ;;
        "settings show" | "favorites add" | "favorites remove") words="--help -h" ;;
        history | "history "[0-9]*) words="import --fuel --days --now --json $common" ;;
        "history import") COMPREPLY=($(compgen -f -- "$cur")); return ;;
        alerts) words="add list remove enable disable --help -h" ;;
        "alerts add") words="station area restock --help -h" ;;
        "alerts add station "[0-9]* | "alerts add station")
            words="--fuel --below --max-age-days --help -h" ;;
        "alerts add area") words="--at --near --radius --fuel --below --max-age-days --help -h" ;;
        "alerts add restock "[0-9]* | "alerts add restock") words="--fuel --max-age-days --help -h" ;;
        "alerts list") words="--json --now --help -h" ;;
        "alerts remove" | "alerts remove "[0-9]* | "alerts enable" | "alerts disable") words="--help -h" ;;
        watch) words="--once --json --notify --interval --now $common" ;;
        *) words="" ;;
    esac
    COMPREPLY=($(compgen -W "$words" -- "$cur"))
}

complete -F _daruvel_cli daruvel-cli
