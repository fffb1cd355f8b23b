-- The team's unit register on a PostgreSQL server (13 or newer). Run it once, as the
-- server's superuser:
--
--   sudo -u postgres psql -v ON_ERROR_STOP=1 -f team-register.sql
--   (psql -v db=care ... names the database otherwise; talvimo_register by default)
--
-- It makes the database, the group role talvimo_installers, whose members may read the
-- register and add to it but never change or remove what is there, and the tables. Then
-- give each installer a login of their own in that group, for instance
--
--   CREATE ROLE anna LOGIN PASSWORD 'a long secret' IN ROLE talvimo_installers;
--
-- (or a client certificate: see pg_hba.conf's cert method), and allow the role in
-- pg_hba.conf with hostssl only. The version of these tables is the row 'schema' of meta;
-- a later script moves it on and a program that knows an older one touches nothing.

\if :{?db}
\else
\set db talvimo_register
\endif

SELECT NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'talvimo_installers') AS make_role
\gset
\if :make_role
CREATE ROLE talvimo_installers NOLOGIN;
\endif

CREATE DATABASE :"db";
REVOKE ALL ON DATABASE :"db" FROM PUBLIC;
GRANT CONNECT, TEMPORARY ON DATABASE :"db" TO talvimo_installers;
\connect :"db"

REVOKE ALL ON SCHEMA public FROM PUBLIC;
GRANT USAGE ON SCHEMA public TO talvimo_installers;

BEGIN;

CREATE TABLE meta(key text PRIMARY KEY, value text NOT NULL);
-- id: tells this register from any other; a laptop that meets another id sends
-- everything again and fetches from the start.
INSERT INTO meta VALUES ('schema', '1'), ('id', gen_random_uuid()::text);

-- Each settings image once, by its SHA-256 (the 3,584 bytes as the unit holds them).
CREATE TABLE images(sha256 text PRIMARY KEY, bytes bytea NOT NULL);

-- Every transfer of every installer, as each laptop's register keeps it; seq is the order
-- of arrival, which laptops fetch by.
CREATE TABLE events(
    seq bigserial PRIMARY KEY,
    uuid uuid NOT NULL UNIQUE,
    key text NOT NULL,
    time text NOT NULL,
    utc_ms bigint NOT NULL,
    direction text NOT NULL,
    outcome integer NOT NULL,
    verify_failed integer NOT NULL,
    port text,
    operator text,
    host text,
    profile text,
    batch_label text,
    batch_row integer,
    batch_run text,
    half_written integer NOT NULL,
    backup_image text,
    backup_profile text,
    sim text,
    image_sha text, -- its image, when the laptop had it
    detail text,
    version text,
    received timestamptz NOT NULL DEFAULT now(),
    received_by name NOT NULL DEFAULT current_user
);
CREATE INDEX events_sim ON events(sim);
CREATE INDEX events_time ON events(utc_ms);

GRANT SELECT ON meta TO talvimo_installers;
GRANT SELECT, INSERT ON images, events TO talvimo_installers;
GRANT USAGE ON SEQUENCE events_seq_seq TO talvimo_installers;

COMMIT;
