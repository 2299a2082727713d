# Sourced by the scripts that print: a running CUPS with the cups-pdf printer "PDF" as the default
# printer. Printed pages land as PDF files in $STUMPLINE_PRINT_DIR.
if ! pgrep -x cupsd >/dev/null; then
  cupsd
  for _ in $(seq 50); do lpstat -r >/dev/null 2>&1 && break; sleep 0.1; done
fi
if ! lpstat -v PDF >/dev/null 2>&1; then
  lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
fi
lpadmin -d PDF
export STUMPLINE_PRINT_DIR="${HOME:-/root}/PDF"
mkdir -p "$STUMPLINE_PRINT_DIR"
